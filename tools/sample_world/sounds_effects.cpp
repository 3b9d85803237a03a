// The named one-shot effects the rules play: doors, containers, locks and keys; things that
// break, fall or slosh; coins and loot; misses and deflections; the chimes, sweeps and buzzes of
// spells, blessings, curses and refusals; windows and buttons; bows; and equipment by kind. One
// family of timbres per kind of thing.
#include <string>
#include <vector>

#include "sample_world.h"
#include "synth.h"

namespace sample {

namespace {

// A hinge: a rough tone gliding from `from` to `to` in small steps, over a breath of noise.
Samples Creak(double length, double from, double to, uint32_t seed) {
    Samples s = Silence(length);
    const int steps = 16;
    for (int i = 0; i < steps; ++i) {
        const double f = from + (to - from) * i / steps;
        AddTone(s, length * i / steps, length / steps + 0.01, f, 0.5, {0.003, 4}, {0.6, 0.5, 0.4, 0.3});
    }
    AddNoise(s, 0, length, 0.25, {0.02, 3}, 0.7, seed);
    Normalise(s, 0.6);
    return s;
}

// Hollow knocks of wood, `count` of them, the last one the loudest (a lid or door shutting).
Samples Knock(double freq, int count, double gap, uint32_t seed) {
    Samples s = Silence(gap * count + 0.2);
    for (int i = 0; i < count; ++i) {
        const double amp = i == count - 1 ? 1.0 : 0.5;
        AddNoise(s, gap * i, 0.06, amp * 0.7, {0.001, 60}, 0.6, seed + uint32_t(i));
        AddTone(s, gap * i, 0.18, freq * (1 - 0.05 * i), amp * 0.6, {0.001, 25}, {0.4, 0.2});
    }
    Normalise(s, 0.65);
    return s;
}

// Metal: short bright strikes with partials that are not harmonics (a latch, a key, a lock).
Samples Clank(double freq, int strikes, double gap, uint32_t seed) {
    Samples s = Silence(gap * strikes + 0.25);
    for (int i = 0; i < strikes; ++i) {
        const double t = gap * i;
        AddNoise(s, t, 0.015, 0.6, {0.0005, 150}, 0.1, seed + uint32_t(i));
        AddTone(s, t, 0.25, freq * (1 + 0.07 * i), 0.5, {0.0005, 18});
        AddTone(s, t, 0.2, freq * 2.76, 0.3, {0.0005, 25});
        AddTone(s, t, 0.15, freq * 5.4, 0.15, {0.0005, 35});
    }
    Normalise(s, 0.6);
    return s;
}

// Something breaking: a burst of noise and a shower of short high shards.
Samples Shatter(double length, double shard, int shards, double body, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length * 0.6, 1.0, {0.001, 12}, 0.3, seed);
    if (body > 0) AddTone(s, 0, length * 0.5, body, 0.6, {0.001, 14});
    for (int i = 0; i < shards; ++i) {
        const double t = 0.02 + (length - 0.1) * ((i * 53) % shards) / shards;
        AddTone(s, t, 0.08, shard * (1 + 0.11 * ((i * 7) % 5)), 0.3, {0.0005, 40});
    }
    Normalise(s, 0.7);
    return s;
}

// A low rumble of dull noise over a falling tone (stone, a heavy fall).
Samples Rumble(double length, double from, double to, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 1.0, {0.01, 3}, 0.92, seed);
    const int steps = 8;
    for (int i = 0; i < steps; ++i)
        AddTone(s, length * i / steps, length / steps + 0.02, from + (to - from) * i / steps, 0.5, {0.005, 2});
    Normalise(s, 0.7);
    return s;
}

// Air moved fast: noise swelling and falling away (a swing that misses, a slip).
Samples Whoosh(double length, double smooth, double tone, uint32_t seed) {
    Samples s = Silence(length);
    AddNoise(s, 0, length, 1.0, {length * 0.45, 5}, smooth, seed);
    if (tone > 0) AddTone(s, length * 0.3, length * 0.5, tone, 0.15, {0.02, 8});
    Normalise(s, 0.55);
    return s;
}

// Bell-like notes one after the other.
Samples Chime(const std::vector<double>& notes, double gap, double ring, double peak) {
    Samples s = Silence(gap * double(notes.size()) + ring);
    for (size_t i = 0; i < notes.size(); ++i) {
        AddTone(s, gap * double(i), ring, notes[i], 0.5, {0.003, 4}, {0.1});
        AddTone(s, gap * double(i), ring * 0.6, notes[i] * 2.4, 0.15, {0.003, 8});
    }
    Normalise(s, peak);
    return s;
}

// A magical sweep from `from` to `to`, shimmering with a fifth above, over soft noise.
Samples Sweep(double length, double from, double to, double air, uint32_t seed) {
    Samples s = Silence(length);
    const int steps = 20;
    for (int i = 0; i < steps; ++i) {
        const double f = from + (to - from) * i / steps, t = length * i / steps;
        AddTone(s, t, length / steps + 0.015, f, 0.5, {0.004, 3}, {0.3});
        AddTone(s, t, length / steps + 0.015, f * 1.5, 0.2, {0.004, 3});
    }
    if (air > 0) AddNoise(s, 0, length, air, {length * 0.3, 3}, 0.5, seed);
    Normalise(s, 0.6);
    return s;
}

// A harsh, dissonant buzz: two close tones rich in harmonics (refusals, curses, failures).
Samples Buzz(double freq, double length, double fall) {
    Samples s = Silence(length);
    const int steps = 6;
    for (int i = 0; i < steps; ++i) {
        const double f = freq * (1 - fall * i / steps), t = length * i / steps;
        AddTone(s, t, length / steps + 0.01, f, 0.5, {0.003, 2}, {0.7, 0.6, 0.5, 0.4});
        AddTone(s, t, length / steps + 0.01, f * 1.06, 0.4, {0.003, 2}, {0.5, 0.4});
    }
    Normalise(s, 0.55);
    return s;
}

// Coins: `count` bright clinks of small discs, spread over `length`.
Samples Coins(int count, double length, uint32_t seed) {
    Samples s = Silence(length + 0.2);
    for (int i = 0; i < count; ++i) {
        const double t = length * ((i * 37) % (count + 1)) / (count + 1);
        const double f = 2900 + 600 * ((i * 11) % 7) / 7.0;
        AddTone(s, t, 0.16, f, 0.4, {0.0005, 22});
        AddTone(s, t, 0.12, f * 1.47, 0.2, {0.0005, 30});
        AddNoise(s, t, 0.01, 0.3, {0.0005, 200}, 0.05, seed + uint32_t(i));
    }
    Normalise(s, 0.6);
    return s;
}

// Liquid moved about: noise dulled and wobbling in a few swells, with low bubbles.
Samples Slosh(double length, int swells, double bubble, uint32_t seed) {
    Samples s = Silence(length);
    for (int i = 0; i < swells; ++i)
        AddNoise(s, length * i / swells, length / swells + 0.05, 0.9, {0.04, 6}, 0.95, seed + uint32_t(i));
    for (int i = 0; i < swells * 2; ++i)
        AddTone(s, length * i / (swells * 2), 0.06, bubble * (1 + 0.3 * (i % 3)), 0.3, {0.005, 30});
    Normalise(s, 0.6);
    return s;
}

// A single pure blip, rising or falling in pitch.
Samples Blip(double from, double to, double length, double peak) {
    Samples s = Silence(length);
    const int steps = 8;
    for (int i = 0; i < steps; ++i)
        AddTone(s, length * i / steps, length / steps + 0.008, from + (to - from) * i / steps, 0.6, {0.002, 6});
    Normalise(s, peak);
    return s;
}

}  // namespace

void MakeEffectSounds(const std::string& sound_dir) {
    const std::vector<std::pair<std::string, Samples>> sounds = {
        // Doors, lids and drawers.
        {"sfx_door_open.wav", Creak(0.6, 180, 320, 401)},
        {"sfx_door_close.wav", Knock(95, 1, 0.1, 402)},
        {"sfx_chest_open.wav", Creak(0.45, 260, 420, 403)},
        {"sfx_chest_close.wav", Knock(120, 2, 0.08, 404)},
        {"2_cabinet.wav", Creak(0.35, 340, 500, 405)},
        {"wood_drawer.wav", Whoosh(0.3, 0.9, 150, 406)},
        {"clam_open.wav", Slosh(0.4, 2, 300, 407)},
        {"clam_close.wav", Knock(220, 1, 0.1, 408)},
        {"vase_open.wav", Knock(520, 1, 0.1, 409)},
        {"equip_pot.wav", Knock(640, 2, 0.05, 410)},
        // Locks, keys and gates.
        {"sfx_container_latch.wav", Clank(1400, 2, 0.05, 411)},
        {"sfx_lock_open.wav", Clank(1100, 3, 0.07, 412)},
        {"sfx_key.wav", Clank(2200, 2, 0.09, 413)},
        {"sfx_disarm_fail.wav", Clank(700, 1, 0.1, 414)},
        {"sfx_port_up.wav", Rumble(0.8, 60, 90, 415)},
        {"sfx_port_down.wav", Rumble(0.6, 90, 50, 416)},
        {"2_gate.wav", Clank(420, 3, 0.15, 486)},
        // Things that break, fall, slip or slosh.
        {"sfx_bash_break.wav", Shatter(0.5, 700, 6, 90, 417)},
        {"sfx_ceramicbreak.wav", Shatter(0.45, 2200, 10, 0, 418)},
        {"sfx_glass.wav", Shatter(0.5, 4200, 14, 0, 419)},
        {"stone_collapse.wav", Rumble(1.2, 80, 40, 420)},
        {"2_keg.wav", Knock(80, 2, 0.12, 421)},
        {"egg_sack_slosh.wav", Slosh(0.6, 3, 180, 423)},
        {"sfx_slip.wav", Whoosh(0.3, 0.4, 0, 424)},
        {"lava_step.wav", Slosh(0.35, 2, 90, 425)},
        // A torch lit and put out.
        {"sfx_torchon.wav", Whoosh(0.5, 0.6, 120, 445)},
        {"sfx_torchoff.wav", Whoosh(0.35, 0.2, 0, 446)},
        {"computer_down.wav", Blip(880, 110, 0.7, 0.5)},
        {"boink.wav", Blip(300, 700, 0.18, 0.55)},
        // Loot.
        {"loot_sound.wav", Coins(3, 0.15, 430)},
        // Misses and deflections.
        {"combat_miss.wav", Whoosh(0.25, 0.3, 0, 431)},
        {"combat_sword_miss1.wav", Whoosh(0.22, 0.1, 1800, 432)},
        {"combat_sword_miss2.wav", Whoosh(0.26, 0.15, 1500, 433)},
        {"sfx_deflect.wav", Clank(1700, 1, 0.1, 434)},
        {"bombthug_attack.wav", Shatter(0.6, 500, 4, 60, 435)},
        // Spells, blessings and their opposites.
        {"2_pos1.wav", Chime({784, 988, 1175}, 0.08, 0.5, 0.55)},
        {"sfx_chimes.wav", Chime({1319, 1175, 1568, 1397, 1760}, 0.07, 0.6, 0.5)},
        {"sfx_cure.wav", Chime({659, 880}, 0.12, 0.6, 0.55)},
        {"dehex.wav", Chime({440, 554, 659, 880}, 0.08, 0.5, 0.55)},
        {"sfx_ping.wav", Chime({1760}, 0.1, 0.35, 0.5)},
        {"sfx_bubble.wav", Slosh(0.5, 4, 420, 436)},
        {"sfx_haste.wav", Sweep(0.35, 300, 1400, 0.4, 438)},
        // The spells' own: the stunning wave, the undead turned, lore read, water drawn out of
        // the air, the portal's charge, the idol raised and traps sprung apart.
        {"sonicblast.wav", Sweep(0.5, 1800, 220, 0.5, 901)},
        {"sfx_level2.wav", Chime({523, 659, 784, 1047}, 0.1, 0.7, 0.55)},
        {"spell_lore.wav", Chime({988, 1319, 1568}, 0.09, 0.6, 0.5)},
        {"2_draw_water.wav", Slosh(0.8, 5, 260, 902)},
        {"sfx_energize.wav", Sweep(0.7, 400, 2400, 0.3, 903)},
        {"idol_create.wav", Rumble(0.8, 90, 40, 904)},
        {"trapkill.wav", Clank(2400, 5, 0.05, 905)},
        // A smith's hammer on the anvil, and the rush of a quick journey.
        {"2_repair.wav", Clank(1100, 3, 0.14, 491)},
        {"sfx_qt.wav", Sweep(0.9, 180, 1500, 0.6, 492)},
        {"sfx_power.wav", Sweep(0.6, 150, 600, 0.5, 439)},
        {"enk.wav", Sweep(0.4, 500, 1100, 0.2, 440)},
        {"2_electric.wav", Whoosh(0.35, 0.0, 2600, 443)},
        {"2_swallow.wav", Slosh(0.3, 2, 140, 444)},
        {"cursed.wav", Buzz(110, 0.7, 0.3)},
        {"sfx_disease.wav", Buzz(150, 0.6, 0.2)},
        // Windows, buttons and the interface.
        {"sfx_window.wav", Whoosh(0.2, 0.55, 750, 449)},
        {"sfx_stats_open.wav", Creak(0.25, 400, 560, 485)},
        {"sfx_stats_close.wav", Knock(300, 1, 0.1, 450)},
        {"combo_ratchet.wav", Clank(1900, 4, 0.03, 452)},
        {"sfx_portal.wav", Sweep(0.8, 200, 1600, 0.6, 455)},
        {"3_secret.wav", Chime({523, 740, 1047, 1480}, 0.12, 0.8, 0.5)},
        // Picking up, looting and using things.
        {"2_well.wav", Slosh(0.7, 4, 200, 458)},
        {"2_vglass.wav", Shatter(0.6, 5200, 18, 0, 459)},
        {"bush_rustle.wav", Whoosh(0.4, 0.35, 0, 460)},
        {"plasma_wand.wav", Sweep(0.4, 1200, 300, 0.7, 461)},
        {"fire_burst.wav", Rumble(0.9, 120, 50, 462)},
        // Bows and blows.
        {"sfx_bowpull.wav", Creak(0.35, 500, 700, 463)},
        {"sfx_pullbow.wav", Creak(0.3, 480, 680, 464)},
        {"sfx_arrow_release.wav", Whoosh(0.2, 0.0, 2200, 465)},
        // Locks and traps worked by hand.
        {"sfx_lockpick.wav", Clank(3000, 3, 0.05, 467)},
        {"sfx_key_unlock.wav", Clank(1300, 3, 0.06, 468)},
        {"sfx_tumbler_fall.wav", Clank(1600, 1, 0.1, 469)},
        {"sfx_disarm.wav", Clank(2000, 2, 0.08, 470)},
        {"sfx_disarm_success.wav", Chime({880, 1319}, 0.08, 0.35, 0.5)},
        // Equipment by kind, put on or taken off.
        {"equip_small.wav", Clank(2400, 1, 0.05, 471)},
        {"equip_generic.wav", Whoosh(0.2, 0.6, 300, 472)},
        {"equip_sword.wav", Clank(1500, 2, 0.05, 473)},
        {"equip_cleve.wav", Clank(800, 2, 0.06, 474)},
        {"equip_pole.wav", Knock(180, 2, 0.07, 475)},
        {"equip_ring.wav", Clank(3300, 1, 0.05, 476)},
        {"equip_amulet.wav", Coins(2, 0.08, 477)},
        {"equip_gem.wav", Chime({2637}, 0.1, 0.3, 0.45)},
        {"equip_beaker.wav", Shatter(0.2, 3800, 3, 0, 478)},
        {"equip_armor_leather.wav", Whoosh(0.3, 0.85, 150, 479)},
        {"equip_armor_medium.wav", Coins(8, 0.25, 480)},
        {"widget1.wav", Clank(1200, 2, 0.04, 481)},
        {"widget2.wav", Clank(1450, 2, 0.04, 482)},
        {"widget3.wav", Clank(1700, 2, 0.04, 483)},
        {"widget4.wav", Clank(1950, 2, 0.04, 484)},
        // The hero's other cries.
        {"sfx_hurt3.wav", Buzz(200, 0.3, 0.35)},
        {"sfx_hurt6.wav", Buzz(400, 0.3, 0.35)},
    };
    for (const auto& [name, samples] : sounds) WriteWholeFile(sound_dir + name, EncodeWav(samples));
}

}  // namespace sample

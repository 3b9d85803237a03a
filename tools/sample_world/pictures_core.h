// The pictures the game loads at start-up beside the floor strip: the map layers (objects, walls,
// floor decals, wall decals, trees), the four item icon sheets, the animated overlays, the glows,
// the statue and the interface bar. What each cell shows is listed here so that whoever writes a
// zone or an item picks a number by its look.
//
// Objects ("iso_obj.png", map value Obj 1 to 255 shows cell Obj - 1):
//   1/2 and 4/3 a bed over two cells (2 and 3 the heads; 1 lies in front-left of 2, 4 in
//   front-right of 3), 5/6 and 7/8 cupboard closed/open (facing lower left, lower right),
//   9/10 and 11/12 chest of drawers closed/open, 13 and 14 barrels, 15 crate, 16 stacked crates,
//   17/18 and 19/20 wooden chest closed/open, 21/22 and 23/24 iron-bound chest closed/open,
//   25 pile of dropped things, 26 sack, 27 two sacks, 28 table, 29 chair, 30 bench, 31 stool,
//   32 powder keg, 33 and 34 broken shelves, 35 and 36 bookshelf, 37 and 38 shelf of pots,
//   39 lectern, 40 anvil, 41 grindstone, 42 cauldron, 43 weapon rack, 44 to 46 damaged table,
//   chair and bench, 47 haystack, 48 cart, 49 broken cupboard, 50 broken chest, 51 rubble,
//   52 broken crate, 53 broken barrel, 54 to 60 rocks, 61 hay bale, 62 two hay bales, 63 straw,
//   64 sheaves, 65 pillar, 66 broken pillar, 67 statue, 68 gravestone, 69 stone cross, 70 well,
//   71 fountain, 72 altar, 73 pedestal, 74 stone block, 75/76 vase closed/open, 77 urn,
//   78 ceramic vessel, 79 its shards, 80 pots, 81 signpost, 82 fern, 83 and 84 campfire,
//   85 bedroll, 86 tent, 87 to 90 the dead (adventurer, orc, skeleton, robed), 91/92 and 93/94
//   ornate chest closed/open, 95 stump, 96 fallen log, 97 tall grass, 98 bush, 99 to 104 crystals,
//   stalagmites and rocks, 105 and 106 mushrooms, 107 flowers, 108 reeds, 109 fence along the
//   lower-right direction, 110 fence along the lower-left direction, 111 fence post, 112 gate,
//   113 fern, 114 flowering shrub, 115 sapling, 116 bones, 117 skulls, 118 cage,
//   119 training dummy, 120 archery target, 121 water barrel, 122 trough, 123 woodpile,
//   124/125 and 126/127 coffin closed/open, 128 sarcophagus, 129 to 133 bushes, 134 brazier,
//   135 candelabra, 136 banner pole, 137 bell, 138 ladder, 139/140 giant clam closed/open,
//   141 egg sack, 142 alchemy table, 143 machine, 144 crystal ball, 145 obelisk, 146 gem on a
//   pedestal, 147 and 148 market stall, 149 table of goods, 150 counter, 151 throne, 152 wash tub,
//   153 red chest of drawers, 154 round table, 155 to 160 rocks and crystals, 161 jug,
//   162 basket of apples, 163 basket, 164 bucket, 165 glowing mushrooms, 166 mushrooms,
//   167 heap of junk, 168 notice board, 169 scarecrow, 170 wheelbarrow, 171 grave mound,
//   172 totem, 173 standing stone, 174 steps, 175 trapdoor, 176/177 lever up/down,
//   178 barrels, 179 crates, 180 sacks, 181 to 250 rocks, bushes, grass, flowers, mushrooms,
//   ferns, stumps and crystals in turn, 251 to 255 the roots under the five trees,
//   cell 255 pebbles.
// Walls ("iso_walls.png", Obj 256 to 415 shows cell Obj - 256): ten families of 16 cells, in
//   order grey stone, wooden planks, brick, cave rock, timber and plaster, palisade, hedge,
//   dungeon stone, ice, sandstone. Within a family (its first Obj value + k): k 0 wall on the
//   upper-left edge, 1 wall on the upper-right edge, 2 both (the back corner), 3 corner post,
//   4 and 5 with a window, 6 and 7 weathered, 8 and 9 low walls, 10/11 door closed/open in the
//   upper-left wall, 12/13 door closed/open in the upper-right wall, 14 and 15 archways. The
//   palisade's k 11 to 15 (Obj 347 to 351) are the lights: two lantern posts, two torch stands
//   and a lamp post.
// Floor decals ("iso_basedecals.png", Base_Decal n shows cell n - 1): 1-6 cracks, 7 wide shadow,
//   8-16 pebbles, 17-22 moss, 23 shadow, 24 scorch mark, 25-32 leaves, 33-40 grass tufts,
//   41-48 flowers, 49-56 puddles, 57-60 mud, 61 shards, 62-64 straw, 65-74 red rug, 75-84 blue
//   rug, 90-99 green rug (each rug: single, centre, edges NE SE SW NW, corners N E S W),
//   85-88 footprints, 89 scattered loot, 100 drain grate, 101 fire pit, 102 trapdoor,
//   103 stairs down, 104-111 grass fringe (edges NE SE SW NW, corners N E S W), 112 ash, 113 soot,
//   114 and 115 cart ruts, 116-119 blood, 120 blood pool, 121-128 sand fringe, 129-136 snow
//   fringe, 137-144 shore foam, 145-152 water lilies, 153-160 magic circle and runes,
//   161-165 cracks, 166 trap marker, 167-180 pebbles and leaves, 181 and 182 burnt remains,
//   183 crater, 184-196 moss, mud and grass, 197 and 198 bones, 199-214 skull, coins, rags,
//   straw and stains, 215 broken door planks, 216-512 natural scatter.
// Wall decals ("iso_objdecals.png", Obj_Decal n shows cell n - 1): 2/3 and 4/5 sconce lit/empty
//   on the upper-right and upper-left wall, 6 and 7 the remains of a door frame, 14 to 16 and
//   30 to 32 plaque, note and painting, 47 and 48 map, 61 and 62 rune tablet, 81/82 and 97/98
//   portcullis down/up (in the archway of the upper-right, upper-left wall); the rest are
//   banners, shields, windows, ivy, shelves, levers and the like, upper-right and upper-left
//   in turn.
// Item icons: see pictures_icons.cpp.
#pragma once

#include <string>

#include "platform/pixmap.h"
#include "sample_world.h"

namespace sample {

// A transparent picture that holds exactly `cells` whole cells of w x h, `per_row` to a row (the
// last row may be partly empty).
inline plat::Pixmap NewStrip(int cells, int per_row, int w, int h) {
    return plat::Pixmap(w * per_row, h * ((cells + per_row - 1) / per_row));
}

// Saves one of these pictures. They are large and mostly transparent: a middle compression level
// makes files nearly as small as the highest and keeps the generator quick. Their few colours go
// in a palette, so each read inflates a quarter of the bytes (a zone's creature sheets are read
// on its first entry).
inline void SaveStrip(const plat::Pixmap& pm, const std::string& path) {
    std::string error;
    if (!plat::SavePixmapPNG(pm, path, 4, &error, plat::PngColours::PaletteWhenFew)) throw SampleError(error);
}
// The same, as file `name` of the graphics folder.
inline void Save(const plat::Pixmap& pm, const std::string& gfx_dir, const std::string& name) {
    SaveStrip(pm, gfx_dir + name);
}

// Everything of this file's list, into the graphics folder.
void MakeCorePictures(const std::string& gfx_dir);

// The parts, one file each.
void MakeMapPictures(const std::string& gfx_dir);     // objects, walls, decals, trees
void MakeIconSheets(const std::string& gfx_dir);      // the four item icon sheets
void MakeEffectPictures(const std::string& gfx_dir);  // grid, animations, glows, statue, bar

}  // namespace sample

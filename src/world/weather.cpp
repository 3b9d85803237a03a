#include "world/weather.h"

TWeather Weather;

void Reset_Weather() {
    Weather = TWeather();
}

// The random places and moments of the reference files, the same on every run: a linear
// congruential generator (Numerical Recipes' constants), and a place up to a latitude either side
// with a moment of 1950..2049 on the clock of its longitude's zone.
'use strict';
const Astronomy = require('astronomy-engine');

const SecondsPerDay = 86400;

// Numbers from 0 up to 1 from the seed.
function generator(seed) {
  let state = seed;
  return () => {
    state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
    return state / 4294967296;
  };
}

// latitude and longitude in degrees, the clock's offset in hours, its date (YYYY-MM-DD) and
// seconds from its midnight; the observer at sea level, the clock's midnight (ms since 1970) and
// the moment as astronomy-engine's time.
function randomMoment(random, latitudeLimit) {
  const latitude = +(random() * 2 * latitudeLimit - latitudeLimit).toFixed(4);
  const longitude = +(random() * 360 - 180).toFixed(4);
  const offset = Math.round(longitude / 15);
  const year = 1950 + Math.floor(random() * 100);
  const month = 1 + Math.floor(random() * 12);
  const day = 1 + Math.floor(random() * 28);
  const clock = Math.floor(random() * SecondsPerDay);
  const midnight = Date.UTC(year, month - 1, day) - offset * 3600 * 1000;
  return {
    latitude,
    longitude,
    offset,
    date: `${year}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`,
    clock,
    observer: new Astronomy.Observer(latitude, longitude, 0),
    midnight,
    time: Astronomy.MakeTime(new Date(midnight + clock * 1000)),
  };
}

module.exports = { SecondsPerDay, generator, randomMoment };

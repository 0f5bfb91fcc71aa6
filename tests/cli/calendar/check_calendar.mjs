// Reads a calendar of `ortivo year --format ics` with Mozilla's ical.js, as a calendar program
// would, and checks what a user's calendar relies on: every timed event lasts one minute and marks
// nobody busy, every UID is the calendar's only one, every event carries the stamp given, and a
// run of polar days or nights is one all-day event over its days, never one event a day.
//   node check_calendar.mjs CALENDAR.ics EXPECTED_DTSTAMP   (e.g. 20100101T000000Z)
import { readFileSync } from "node:fs";
import ICAL from "ical.js";

const [, , file, stamp] = process.argv;
const failures = [];
const check = (condition, what) => {
  if (!condition) failures.push(what);
};

const calendar = new ICAL.Component(ICAL.parse(readFileSync(file, "utf8")));
const events = calendar.getAllSubcomponents("vevent").map((v) => new ICAL.Event(v));
check(events.length > 0, "the calendar holds events");
const polar = [];
const uids = new Set();
for (const event of events) {
  check(!uids.has(event.uid), `${event.uid}: one UID, one event`);
  uids.add(event.uid);
  const v = event.component;
  const uid = event.uid;
  check(v.getFirstPropertyValue("dtstamp").toICALString() === stamp, `${uid}: DTSTAMP ${stamp}`);
  check(v.getFirstPropertyValue("transp") === "TRANSPARENT", `${uid}: transparent`);
  if (event.startDate.isDate) {
    polar.push(event);
    check(event.endDate.compare(event.startDate) > 0, `${uid}: the all-day event ends after it starts`);
  } else {
    // RFC 5545: an end after the start; one minute, the precision of the time.
    check(event.endDate.subtractDate(event.startDate).toSeconds() === 60,
          `${uid}: the event lasts one minute`);
    check(event.startDate.zone === ICAL.Timezone.utcTimezone, `${uid}: the instant is in UTC`);
  }
}
// Polar events of one kind follow each other only with a gap: otherwise they would be one.
polar.sort((a, b) => a.startDate.compare(b.startDate));
for (let i = 1; i < polar.length; ++i) {
  const before = polar[i - 1];
  const after = polar[i];
  check(!(before.summary === after.summary && before.endDate.compare(after.startDate) === 0),
        `${after.uid}: continues ${before.uid} as a second event`);
}
console.log(JSON.stringify({ events: events.length, polar: polar.map((e) => [e.summary,
  e.startDate.toString(), e.endDate.toString()]) }));
for (const failure of failures) console.error("FAIL:", failure);
process.exit(failures.length === 0 ? 0 : 1);

// Items computed on several cores and taken in their own order, as one core would take them: a
// free core reads the next item into a window of slots and computes it (every core with a state of
// its own, such as its cache of the Sun's nodes), and the oldest is taken as soon as it is done,
// while the cores go on with the others. At most a window of items is held, whatever their number.
//
//   RunInOrderOnCores<Place, Outcome, Cache>(jobs, window, next, compute, take);
//
// next() gives the next item or none, on one core at a time; compute(state, item, result) fills the
// result, on any core;
// take(item, result) gets each in the items' order, on the calling thread, and returns false to
// stop the run (the items in flight are then dropped). With one job everything runs on the calling
// thread, each item taken as soon as it is read.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ortivo {

template <class Item, class Result, class State, class Next, class Compute, class Take>
void RunInOrderOnCores(int jobs, std::size_t window, Next next, Compute compute, Take take) {
  if (jobs <= 1 || window <= 1) {
    State state;
    Result result;
    while (std::optional<Item> item = next()) {
      compute(state, *item, result);
      if (!take(*item, result)) return;
    }
    return;
  }
  struct Slot {
    std::optional<Item> item;
    Result result;
    bool done = false;
  };
  std::vector<Slot> slots(window);
  std::mutex lock;
  std::condition_variable room, finished;  // for the cores, and for the taking thread
  std::size_t read = 0, taken = 0;         // items read into slots, and taken from them
  bool more = true, ending = false;

  // Each core reads the next item itself while the window has room, so the cores go on while the
  // taking thread writes.
  const auto core = [&] {
    State state;
    std::unique_lock<std::mutex> held(lock);
    while (true) {
      room.wait(held, [&] { return ending || !more || read - taken < window; });
      if (ending || !more) return;
      Slot& slot = slots[read % window];
      slot.item = next();
      if (!slot.item) {
        more = false;
        finished.notify_one();
        return;
      }
      slot.done = false;
      ++read;
      held.unlock();
      compute(state, *slot.item, slot.result);
      held.lock();
      slot.done = true;
      finished.notify_one();
    }
  };
  std::vector<std::thread> cores;
  for (int i = 0; i < jobs; ++i) cores.emplace_back(core);

  std::unique_lock<std::mutex> held(lock);
  while (true) {
    Slot& oldest = slots[taken % window];
    finished.wait(held, [&] { return (taken < read && oldest.done) || (!more && taken == read); });
    if (taken == read) break;
    held.unlock();
    const bool goOn = take(*oldest.item, oldest.result);
    held.lock();
    if (!goOn) break;
    ++taken;
    room.notify_one();
  }
  ending = true;
  held.unlock();
  room.notify_all();
  for (std::thread& thread : cores) thread.join();
}

}  // namespace ortivo

// Items computed on several cores and taken in their own order, as one core would take them: the
// items are read one at a time into a window of slots, each is computed on the first free core
// (every core with a state of its own, such as its cache of the Sun's nodes), and the oldest is
// taken as soon as it is done, while the cores go on with the others. At most a window of items
// is held, whatever their number.
//
//   RunInOrderOnCores<Place, Outcome, Cache>(jobs, window, next, compute, take);
//
// next() gives the next item or none; compute(state, item, result) fills the result, on any core;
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
  std::condition_variable work, finished;
  std::size_t read = 0, started = 0;  // items read into slots, and begun by a core
  bool ending = false;

  const auto core = [&] {
    State state;
    std::unique_lock<std::mutex> held(lock);
    while (true) {
      work.wait(held, [&] { return started < read || ending; });
      if (ending) return;
      Slot& slot = slots[started++ % window];
      held.unlock();
      compute(state, *slot.item, slot.result);
      held.lock();
      slot.done = true;
      finished.notify_one();
    }
  };
  std::vector<std::thread> cores;
  for (int i = 0; i < jobs; ++i) cores.emplace_back(core);

  bool more = true;
  for (std::size_t taken = 0;; ++taken) {
    while (more && read - taken < window) {
      std::optional<Item> item = next();
      if (!item) {
        more = false;
        break;
      }
      const std::lock_guard<std::mutex> held(lock);
      Slot& slot = slots[read++ % window];
      slot.item = std::move(item);
      slot.done = false;
      work.notify_one();
    }
    if (taken == read) break;
    Slot& oldest = slots[taken % window];
    {
      std::unique_lock<std::mutex> held(lock);
      finished.wait(held, [&] { return oldest.done; });
    }
    if (!take(*oldest.item, oldest.result)) break;
  }
  {
    const std::lock_guard<std::mutex> held(lock);
    ending = true;
  }
  work.notify_all();
  for (std::thread& thread : cores) thread.join();
}

}  // namespace ortivo

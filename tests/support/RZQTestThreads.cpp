/*
 * Holds every thread at a shared countdown until the last one has started, then lets them all into
 * the body.
 */
#include "RZQTestThreads.h"

#include <atomic>
#include <thread>
#include <vector>

void RZQTestRunTogether(int threads, const std::function<void(int)>& body)
{
  std::atomic<int> waiting{threads};
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t)
    running.emplace_back([&, t] {
      --waiting;
      while (waiting.load() > 0)
        std::this_thread::yield();
      body(t);
    });
  // The threads refer to the countdown and the body in this frame, so they must end before it
  // does.
  for (std::thread& thread : running)
    thread.join();
}

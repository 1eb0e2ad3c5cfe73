/*
 * Runs debug output and sink changes under one mutex, so a sink is never swapped out while it is
 * being called.
 */
#include "RZQUtOutputDebugString.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace
{
std::mutex& SinkGuard()
{
  static std::mutex guard;
  return guard;
}

RZQUtDebugSink& Sink()
{
  static RZQUtDebugSink sink;
  return sink;
}
}  // namespace

void RZQUtOutputDebugString(const char* text)
{
  if (!text)
    return;
  std::lock_guard<std::mutex> lock(SinkGuard());
  // The sink runs with the mutex held, which is not recursive: a sink must not call either
  // function of this file.
  if (Sink())
    Sink()(text);
  else
  {
    std::fputs(text, stderr);
    std::fflush(stderr);
  }
}

RZQUtDebugSink RZQUtSetDebugOutputSink(RZQUtDebugSink sink)
{
  std::lock_guard<std::mutex> lock(SinkGuard());
  RZQUtDebugSink previous = std::move(Sink());
  Sink() = std::move(sink);
  return previous;
}

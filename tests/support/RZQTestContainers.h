#ifndef RZQTestContainers_H
#define RZQTestContainers_H

#include <type_traits>
#include <vector>

// Copies of the elements of a container with tracked iterators (map, set,
// vector), walked from Begin() to End().
template <class Container>
auto RZQTestWalk(Container& container)
{
  std::vector<std::remove_cv_t<std::remove_reference_t<decltype(*container.Begin())>>> elements;
  for (auto it = container.Begin(); it != container.End(); ++it)
    elements.push_back(*it);
  return elements;
}

#endif

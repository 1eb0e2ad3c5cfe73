#ifndef RZQTestContainers_H
#define RZQTestContainers_H

#include <initializer_list>
#include <set>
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

// ---- Modeler lists in tests
// A modeler list (VGTListPtr..., VGTListVal...) of the items, in order.
template <class List>
List RZQTestListOf(std::initializer_list<typename List::value_type> items)
{
  List list;
  for (auto item : items)
    list.Append(item);
  return list;
}

// The items of a modeler list as a set, and as a vector in list order.
template <class List>
std::set<typename List::value_type> RZQTestSetOf(const List& list)
{
  return {list.begin(), list.end()};
}
template <class List>
std::vector<typename List::value_type> RZQTestVectorOf(const List& list)
{
  return {list.begin(), list.end()};
}

#endif

/*
 * Stores all points in one flat array, one after the other: coordinate c of point i sits at i *
 * dimension + c, so in dimension 3 coordinate 1 of point 2 is at 7. The count is kept beside the
 * array, and resizing and appending must change both together.
 */
#include "VGTMathSetOfPointsND.h"

#include <algorithm>
#include <string>

#include "VGTError.h"
#include "VGTMathIndexedSet.h"

VGTMathSetOfPointsND::VGTMathSetOfPointsND(int dimension, int count) : m_dimension(std::max(dimension, 0))
{
  SetNumberOfPoints(count);
}

void VGTMathSetOfPointsND::SetNumberOfPoints(int count)
{
  // Clamped before the cast below, where a negative count would turn into a huge size. Points that
  // remain keep their coordinates; added ones are 0.
  count = std::max(count, 0);
  m_count = count;
  m_values.resize(static_cast<std::size_t>(count) * static_cast<std::size_t>(m_dimension), 0.0);
}

void VGTMathSetOfPointsND::CheckIndex(int index) const
{
  if (index < 0 || index >= GetNumberOfPoints())
    VGTMathSetThrowOutOfRange(index, GetNumberOfPoints());
}

void VGTMathSetOfPointsND::CheckCoordinate(int coordinate) const
{
  if (coordinate < 0 || coordinate >= m_dimension)
    VGTError::Throw(new VGTError("coordinate " + std::to_string(coordinate) + " outside a dimension of " +
                                   std::to_string(m_dimension),
                                 __FILE__, __LINE__));
}

const double* VGTMathSetOfPointsND::GetPoint(int index) const
{
  CheckIndex(index);
  // The pointer leads into the array, so adding points or resizing can invalidate it.
  return m_values.data() + static_cast<std::size_t>(index) * static_cast<std::size_t>(m_dimension);
}

void VGTMathSetOfPointsND::GetPoint(int index, double* coordinates) const
{
  const double* values = GetPoint(index);
  std::copy(values, values + m_dimension, coordinates);
}

void VGTMathSetOfPointsND::SetPoint(int index, const double* coordinates)
{
  CheckIndex(index);
  std::copy(coordinates, coordinates + m_dimension,
            m_values.begin() + static_cast<std::ptrdiff_t>(index) * static_cast<std::ptrdiff_t>(m_dimension));
}

double VGTMathSetOfPointsND::GetCoord(int index, int coordinate) const
{
  CheckCoordinate(coordinate);
  return GetPoint(index)[coordinate];
}

void VGTMathSetOfPointsND::SetCoord(int index, int coordinate, double value)
{
  CheckIndex(index);
  // The index check alone would not do: in dimension 3, coordinate 4 of point 0 would overwrite
  // coordinate 1 of point 1.
  CheckCoordinate(coordinate);
  m_values[static_cast<std::size_t>(index) * static_cast<std::size_t>(m_dimension) +
           static_cast<std::size_t>(coordinate)] = value;
}

void VGTMathSetOfPointsND::AddPoint(const double* coordinates)
{
  // The source must not lie in this set's own array, as vector insertion forbids it.
  m_values.insert(m_values.end(), coordinates, coordinates + m_dimension);
  ++m_count;
}

#include "VGTYDNOperator.h"

#include <string>

#include <Standard_Failure.hxx>

#include "VGTBody.h"
#include "VGTGeoFactoryImpl.hxx"
#include "VGTCell.h"
#include "VGTListPtrVGTCell.h"
#include "VGTMetaClass.h"

const IID IID_VGTYDNOperator = {0x6c1e5b0a, 0x3f47, 0x4c2b, {0x9e, 0x1d, 0x7a, 0x0b, 0x8f, 0x2c, 0x4d, 0x61}};

VGTImplementInterface(VGTYDNOperator, VGTBaseUnknown, IID_VGTYDNOperator, "YDNModeler")

namespace
{
// At most this many cells of each input are named in an error message.
constexpr int NamedCells = 12;

std::string DescribeBody(VGTBody* body)
{
  std::string text = "body " + std::to_string(body->GetTag());
  VGTListPtrVGTCell cells;
  body->GetAllCells(cells, 0);
  VGTListPtrVGTCell more;
  for (int dimension = 1; dimension <= 3; ++dimension)
  {
    body->GetAllCells(more, dimension);
    cells.Append(more);
  }
  if (cells.Size() == 0)
    return text;
  text += " (cells";
  for (int i = 1; i <= cells.Size() && i <= NamedCells; ++i)
    text += " " + std::to_string(cells[i]->GetTag());
  if (cells.Size() > NamedCells)
    text += " ...";
  return text + ")";
}

// Removes every live object of the factory made after `lastTag`. An object
// another one is built on is refused until its user is gone, so the walk is
// repeated until nothing more goes.
void RemoveMadeAfter(VGTGeoFactory* factory, int lastTag)
{
  VGTGeoFactoryImpl* impl = VGTGeoFactoryAccess::Impl(factory);
  for (bool removed = true; removed && !impl->closed;)
  {
    removed = false;
    std::vector<VGTGeometry*> made;
    for (auto it = impl->live.upper_bound(lastTag); it != impl->live.end(); ++it)
      made.push_back(it->second);
    for (auto it = made.rbegin(); it != made.rend(); ++it)
      removed = factory->Remove(*it, 0) || removed;
  }
}
} // namespace

VGTYDNOperator::VGTYDNOperator(const char* name, VGTGeoFactory* factory, const VGTTopData* context,
                               const std::vector<VGTBody*>& inputs)
  : m_name(name), m_factory(factory)
{
  if (context)
    m_context = *context;
  for (VGTBody* input : inputs)
    if (input)
      m_inputs.emplace_back(input);
}

VGTYDNOperator::~VGTYDNOperator() = default;

VGTBody* VGTYDNOperator::GetResult(int /*option*/) const
{
  return m_done ? m_result : nullptr;
}

void VGTYDNOperator::Fail(const char* what) const
{
  std::string message = std::string(m_name) + " failed";
  const char* separator = " on ";
  for (const VGTHandle<VGTBody>& input : m_inputs)
  {
    if (input->IsNull())
      continue;
    message += separator + DescribeBody(input);
    separator = ", ";
  }
  message += ": ";
  message += what;
  VGTError::Throw(new VGTOperatorError(VGTUnicodeString(message.c_str()), __FILE__, __LINE__));
}

void VGTYDNOperator::Run()
{
  if (m_ran)
    Fail("the operator has run already");
  m_ran = true;
  if (!m_factory || m_factory->IsNull())
    Fail("its factory is closed");
  const int lastTag = VGTGeoFactoryAccess::Impl(m_factory)->lastTag;
  try
  {
    try
    {
      DoRun();
    }
    catch (const Standard_Failure& occt)
    {
      Fail(occt.GetMessageString());
    }
  }
  catch (...)
  {
    // Whatever left the computation, what it made goes with it.
    m_result = nullptr;
    RemoveMadeAfter(m_factory, lastTag);
    throw;
  }
  m_done = true;
}

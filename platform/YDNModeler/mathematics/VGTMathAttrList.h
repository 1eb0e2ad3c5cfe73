#ifndef VGTMathAttrList_H
#define VGTMathAttrList_H

#include <cstring>
#include <vector>

#include "VGTMathAttrString.h"

// The settings handed to a solver: attributes in the order added. The list
// keeps copies of the attributes.
class VGTMathAttrList
{
public:
  // A second attribute of a name already listed replaces the first one's
  // value.
  void AddAttribute(const VGTMathAttrString& attribute)
  {
    for (VGTMathAttrString& listed : m_attributes)
      if (std::strcmp(listed.GetName(), attribute.GetName()) == 0)
      {
        listed.SetValue(attribute.GetValue());
        return;
      }
    m_attributes.push_back(attribute);
  }
  int GetNumberOfAttributes() const { return static_cast<int>(m_attributes.size()); }

  // The attribute of that name, or null.
  const VGTMathAttrString* Find(const char* name) const
  {
    if (!name)
      return nullptr;
    for (const VGTMathAttrString& listed : m_attributes)
      if (std::strcmp(listed.GetName(), name) == 0)
        return &listed;
    return nullptr;
  }
  // True when the attribute of that name is listed with the value 1.
  bool IsOn(const char* name) const
  {
    const VGTMathAttrString* attribute = Find(name);
    return attribute && attribute->GetValue() == 1;
  }

private:
  std::vector<VGTMathAttrString> m_attributes;
};

#endif

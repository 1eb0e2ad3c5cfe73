/*
 * Converts journals to and from a compact text, so that a test can write a tree as a string and
 * compare trees as strings. RZQTestBuildJournal keeps a stack of open lists with the root at the
 * bottom, while Write walks a finished tree recursively. Items are recognised by the number in
 * their associated info, which the depth-first search of RZQTestFindItem also uses.
 */
#include "RZQTestJournal.h"

#include <sstream>
#include <stdexcept>
#include <vector>

#include "RZQTestHistory.h"
#include "VGTYDNJournalItem.h"

namespace
{
void Write(const VGTYDNJournalList& list, std::string& text)
{
  for (int i = 1; i <= list.GetNumberOfReports(); ++i)
  {
    VGTYDNJournal* element = list.GetReport(i);
    // No blank at the start of the text or just after an opening bracket, which gives "1 [2 3-]-
    // 4".
    if (!text.empty() && text.back() != '[')
      text += ' ';
    if (VGTYDNJournalList* sub = element->CastToReportList())
    {
      text += '[';
      Write(*sub, text);
      text += ']';
    }
    else
    {
      const VGTYDNJournalItem* item = element->CastToReportItem();
      text += std::to_string(RZQTestItemNumber(item));
      if (item->GetType() != VGTYDNJournal::Creation)
        text += "/" + std::to_string(static_cast<int>(item->GetType()));
    }
    if (!element->IsActive())
      text += '-';
  }
}
}  // namespace

VGTYDNJournalList* RZQTestBuildJournal(const std::string& text, int* deletedInfos)
{
  // Brackets are tokens of their own, even when written against a number.
  std::string spaced;
  for (char c : text)
  {
    // "[2 3-]-" is cut into "[", "2", "3-", "]" and "-": a dash after a number stays with it, one
    // after a bracket becomes a token of its own.
    if (c == '[' || c == ']')
      spaced += std::string(" ") + c + ' ';
    else
      spaced += c;
  }
  auto* root = new VGTYDNJournalList;
  std::vector<VGTYDNJournalList*> open{root};
  VGTYDNJournal* last = nullptr;
  // Static because each info keeps a reference to its counter and can outlive this call.
  static int ignored = 0;
  std::istringstream in(spaced);
  std::string token;
  while (in >> token)
  {
    if (token == "-")
    {
      if (!last)
        throw std::invalid_argument("'-' after nothing");
      last->SetActiveMode(0);
    }
    else if (token == "[")
    {
      auto* sub = new VGTYDNJournalList;
      open.back()->InsertJournal(sub);
      // The parent list holds the sub-list from here on, so the creating use is given back while
      // the stack still points to it.
      sub->Release();
      open.push_back(sub);
      // Makes a "-" straight after "[" an error instead of applying it to the element before the
      // bracket.
      last = nullptr;
    }
    else if (token == "]")
    {
      // The root is no bracketed list, so it must stay on the stack.
      if (open.size() < 2)
        throw std::invalid_argument("unbalanced ']'");
      // The closed list becomes the last element, so that a following "-" makes the list inactive
      // and not its last item.
      last = open.back();
      open.pop_back();
    }
    else
    {
      bool inactive = token.back() == '-';
      if (inactive)
        token.pop_back();
      const std::size_t slash = token.find('/');
      const int number = std::stoi(token.substr(0, slash));
      // "7/24" gives number 7 and type 24. Plain "7" has no slash, so the whole token is the
      // number and the type is 21.
      const int type = slash == std::string::npos ? 21 : std::stoi(token.substr(slash + 1));
      auto* info = new RZQTestWatchedInfo(number, deletedInfos ? *deletedInfos : ignored);
      last = open.back()->Report(VGTYDNJournal::Type(type), VGTListPtrVGTGeometry(), VGTListPtrVGTGeometry(), info);
      if (inactive)
        last->SetActiveMode(0);
    }
  }
  if (open.size() != 1)
    throw std::invalid_argument("unbalanced '['");
  return root;
}

std::string RZQTestJournalText(const VGTYDNJournalList* journal)
{
  std::string text;
  if (journal)
    Write(*journal, text);
  return text;
}

int RZQTestItemNumber(const VGTYDNJournalItem* item)
{
  // An item without info reads as 0, so a search for 0 finds the first such item.
  return item && item->GetAssociatedInfo() ? item->GetAssociatedInfo()->GetNumber() : 0;
}

VGTYDNJournalItem* RZQTestFindItem(const VGTYDNJournalList* journal, int number, VGTYDNJournalList** owner)
{
  if (!journal)
    return nullptr;
  for (int i = 1; i <= journal->GetNumberOfReports(); ++i)
  {
    VGTYDNJournal* element = journal->GetReport(i);
    if (VGTYDNJournalList* sub = element->CastToReportList())
    {
      if (VGTYDNJournalItem* found = RZQTestFindItem(sub, number, owner))
        return found;
    }
    else if (RZQTestItemNumber(element->CastToReportItem()) == number)
    {
      // Set by the call that finds the item, hence the innermost list; it is left untouched when
      // nothing is found.
      if (owner)
        *owner = const_cast<VGTYDNJournalList*>(journal);
      return element->CastToReportItem();
    }
  }
  return nullptr;
}

VGTYDNJournalItem* RZQTestJournal::Report(VGTYDNJournal::Type type, std::initializer_list<VGTGeometry*> firsts,
                                          std::initializer_list<VGTGeometry*> lasts) const
{
  return list->Report(type, RZQTestGeometryList(firsts), RZQTestGeometryList(lasts));
}

VGTYDNJournalItem* RZQTestReportNumbered(VGTYDNJournalList* journal, VGTYDNJournal::Type type,
                                         const std::vector<VGTGeometry*>& firsts,
                                         const std::vector<VGTGeometry*>& lasts, int number)
{
  VGTListPtrVGTGeometry first, last;
  for (VGTGeometry* object : firsts)
    first.Append(object);
  for (VGTGeometry* object : lasts)
    last.Append(object);
  VGTYDNJournalItem* item = journal->Report(type, first, last);
  if (number)
    item->SetAssociatedInfo(new VGTYDNJournalInfo(number));
  return item;
}

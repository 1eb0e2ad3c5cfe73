#ifndef RZQTestCaseNames_H
#define RZQTestCaseNames_H

#include <initializer_list>
#include <string>

// A readable name for one case of a parametrised suite, from the case's
// fields: each field is spelled with letters, digits and words only (the
// characters a test name may hold: "a/b" gives "aSlashb", "" gives "Empty",
// -3 gives "Minus3"), and the fields are joined by underscores.
std::string RZQTestSpell(const std::string& text);
std::string RZQTestSpell(int number);
std::string RZQTestCaseName(std::initializer_list<std::string> spelledFields);

#endif

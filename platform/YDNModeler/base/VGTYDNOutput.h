#ifndef VGTYDNOutput_H
#define VGTYDNOutput_H

#include <string>

#include "VGTString.h"

// The modeler's debug output: the text that journals, items and infos write
// when they dump themselves.
//
// The text is gathered in the output. Where it goes is fixed at
// construction:
//   ToText (3)         it stays in the output, for the caller to read
//                      (GetText) and use; this is what the library's journal
//                      dumps do;
//   ToDebugOutput (1)  Flush, and the destruction, send the text gathered so
//                      far to the application's debug output
//                      (RZQUtOutputDebugString) and empty it.
// Any other value acts as ToText.
//
// The indentation is the number of blanks written at the start of every line
// after the first; nested dumps raise it and put it back.
class VGTYDNOutput
{
public:
  enum Target
  {
    ToDebugOutput = 1,
    ToText = 3
  };

  // `options` is kept for the callers that pass it; no option is defined, so
  // pass 0.
  explicit VGTYDNOutput(int target = ToText, int indentation = 0, int options = 0);
  ~VGTYDNOutput();
  VGTYDNOutput(const VGTYDNOutput&) = delete;
  VGTYDNOutput& operator=(const VGTYDNOutput&) = delete;

  VGTYDNOutput& operator<<(const char* text);  // null writes nothing
  VGTYDNOutput& operator<<(const VGTString& text);
  VGTYDNOutput& operator<<(char character);
  VGTYDNOutput& operator<<(int value);
  VGTYDNOutput& operator<<(unsigned int value);
  VGTYDNOutput& operator<<(long long value);
  VGTYDNOutput& operator<<(double value);  // shortest form that reads back exactly ("%.17g" at most)

  // Starts a new line at the current indentation.
  VGTYDNOutput& NewLine();

  int GetIndentation() const { return m_indentation; }
  // Negative values count as 0.
  void SetIndentation(int blanks);

  // The text gathered and not flushed yet.
  const std::string& GetText() const { return m_text; }
  void Clear() { m_text.clear(); }

  // ToDebugOutput: sends the text gathered to the debug output and empties
  // it. ToText: nothing.
  void Flush();

  int GetTarget() const { return m_target; }

private:
  void Write(const char* text, std::size_t length);

  int m_target;
  int m_indentation;
  std::string m_text;
};

#endif

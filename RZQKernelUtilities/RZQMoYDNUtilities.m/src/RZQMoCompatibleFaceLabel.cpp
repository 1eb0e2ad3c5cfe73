/*
 * Turns face identifiers and their sides into compact text labels, and reads, compares and merges
 * such labels. Identifiers are hashed from UUIDs, and encoding writes them out with a side letter.
 * ParseFaceLabelToken is the single reader: testing and merging both go through ReadTokens, which
 * calls it until it fails, so they see the same tokens. Nothing is kept between calls.
 */
#include "RZQMoCompatibleFaceLabel.h"

#include <cstdint>
#include <unordered_map>

#include "VGTUuid.h"

namespace
{
constexpr std::uint64_t FnvOffsetBasis = 0xcbf29ce484222325ull;
constexpr std::uint64_t FnvPrime = 0x100000001b3ull;
constexpr int MaxDigits = 6;

// The tokens of a label up to its first malformed one.
std::vector<FaceLabelToken> ReadTokens(const std::string& label)
{
  std::vector<FaceLabelToken> tokens;
  // The parser advances this position past each token, which is what moves the loop forward. For
  // "p12m7x3" it yields p12 and m7, then stops at the x.
  std::size_t position = 0;
  FaceLabelToken token;
  while (ParseFaceLabelToken(label, position, token))
    tokens.push_back(token);
  return tokens;
}

// Whether a token of `probes` finds its identifier among `tokens` with the
// other letter; a later token of `tokens` stands for its identifier.
bool LettersDisagree(const std::vector<FaceLabelToken>& tokens, const std::vector<FaceLabelToken>& probes)
{
  std::unordered_map<int, char> letters;
  letters.reserve(tokens.size());
  for (const FaceLabelToken& token : tokens)
    letters[token.id] = token.letter;
  for (const FaceLabelToken& probe : probes)
  {
    const auto found = letters.find(probe.id);
    if (found != letters.end() && found->second != probe.letter)
      return true;
  }
  return false;
}
}  // namespace

int ComputeCompatibleFaceId(const VGTUuid& uuid, int range)
{
  if (range < 1)
    return 0;
  unsigned char bytes[VGTUuid::ByteCount];
  uuid.get(bytes);
  std::uint64_t hash = FnvOffsetBasis;
  for (unsigned char byte : bytes)
  {
    hash ^= byte;
    // Unsigned arithmetic wraps modulo 2 to the 64, which the hash depends on. Changing the type,
    // the byte order or the constants would change the identifiers.
    hash *= FnvPrime;
  }
  // A range of 1 leaves no identifier but 1: the remainder by 0 is not
  // taken.
  const std::uint64_t modulus = static_cast<std::uint64_t>(range) - 1;
  // The added 1 keeps 0 free for an invalid range. With a range of 5 the modulus is 4, the
  // remainder 0 to 3 and the identifier 1 to 4.
  return static_cast<int>((modulus ? hash % modulus : 0) + 1);
}

CompatibleFaceLabel EncodeFaceLabel(const std::vector<int>& ids, const std::vector<int>& signs)
{
  CompatibleFaceLabel label;
  for (std::size_t i = 0; i < ids.size(); ++i)
  {
    // The bound is tested before the sign is read. Identifiers 12 and 7 with the single sign -1
    // give "m12p7".
    label += i < signs.size() && signs[i] < 0 ? 'm' : 'p';
    label += std::to_string(ids[i]);
  }
  return label;
}

bool ParseFaceLabelToken(const std::string& text, std::size_t& position, FaceLabelToken& token)
{
  if (position >= text.size())
    return false;
  const char letter = text[position];
  if (letter != 'p' && letter != 'm')
    return false;
  const std::size_t start = position++;
  int id = 0;
  int digits = 0;
  // The digit limit also keeps the identifier within 999999, so the int cannot overflow.
  while (digits < MaxDigits && position < text.size() && text[position] >= '0' && text[position] <= '9')
  {
    id = id * 10 + (text[position] - '0');
    ++position;
    ++digits;
  }
  if (digits == 0)
    return false;
  token.letter = letter;
  token.id = id;
  token.text = text.substr(start, position - start);
  return true;
}

bool CanMergeFaceLabels(const std::string& first, const std::string& second)
{
  const std::vector<FaceLabelToken> a = ReadTokens(first);
  const std::vector<FaceLabelToken> b = ReadTokens(second);
  // Both directions are needed because the lookup keeps one letter per identifier. With "m5p5" and
  // "p5" the first call finds only p for 5 and agrees; the second meets the m5 and reports the
  // conflict.
  return !LettersDisagree(a, b) && !LettersDisagree(b, a);
}

CompatibleFaceLabel MergeFaceLabels(const std::string& first, const std::string& second)
{
  const std::vector<FaceLabelToken> a = ReadTokens(first);
  const std::vector<FaceLabelToken> b = ReadTokens(second);
  CompatibleFaceLabel merged;
  merged.reserve(first.size() + second.size());
  std::size_t i = 0;
  std::size_t j = 0;
  // Expects both token lists in ascending order of identifier. "p3m8" and "m5m8" merge to
  // "p3m5m8".
  while (i < a.size() && j < b.size())
  {
    if (a[i].id != b[j].id)
      merged += a[i].id < b[j].id ? a[i++].text : b[j++].text;
    else if (a[i].letter == b[j].letter)
    {
      merged += a[i].text;
      ++i;
      ++j;
    }
    else if (a[i].letter == 'm')
      merged += a[i++].text;
    else
      merged += b[j++].text;
  }
  // At most one of the two lists has tokens left here, so the order of these loops does not
  // matter.
  for (; i < a.size(); ++i)
    merged += a[i].text;
  for (; j < b.size(); ++j)
    merged += b[j].text;
  return merged;
}

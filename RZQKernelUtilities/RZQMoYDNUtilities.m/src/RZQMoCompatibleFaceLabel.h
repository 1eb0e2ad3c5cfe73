#ifndef RZQMoCompatibleFaceLabel_H
#define RZQMoCompatibleFaceLabel_H

// The labels that the compatible tracker gives the pieces of a target face
// split by an imprint, and the face identifiers they are made of. Library
// functions, not exported: the compatible tracker makes and merges labels,
// the imprint merges the labels of several reports.
//
// A label is a narrow text of tokens written one after the other, with no
// separator and no terminator: a letter, "p" or "m", then a face identifier
// in decimal (no sign, no leading zeros, at most 6 digits). "p" says that
// the piece lies on the side of the tool face's outward normal (or that the
// side could not be told), "m" that it lies on the other side. Labels that
// the tracker builds hold one token per identifier, in ascending order of
// identifier. The empty text is a label without tokens.

#include <cstddef>
#include <string>
#include <vector>

class VGTUuid;

// The range of face identifiers: they run from 1 to FaceIdRange - 1.
inline constexpr int FaceIdRange = 1000000;

using CompatibleFaceLabel = std::string;

// One token of a label as it was read.
struct FaceLabelToken
{
  char letter = 0;    // 'p' or 'm'
  int id = 0;         // the identifier
  std::string text;   // letter and digits exactly as they stood ("p007")
};

// The face identifier of a tracking UUID: a 64-bit FNV-1a hash of its 16
// bytes (VGTUuid::get order), taken modulo (range - 1), plus 1. With the
// range FaceIdRange it runs from 1 to 999999. 0 for a range below 1; a
// range of 1 gives 1 (there is no identifier to choose from but the one).
int ComputeCompatibleFaceId(const VGTUuid& uuid, int range);

// The label of the identifiers with the signs at the same positions: "m"
// for a negative sign, else "p", then the identifier in decimal, in the
// order given (neither sorted nor reduced). A missing sign (a shorter signs
// vector) counts as 0, so gives "p".
CompatibleFaceLabel EncodeFaceLabel(const std::vector<int>& ids, const std::vector<int>& signs);

// Reads the token that starts at `position` (a byte index) of the label.
// True when one was read: `token` holds it and `position` stands after its
// last digit (at most 6 digits are taken; a seventh is left in place).
// False at or beyond the end of the text and when the character there is
// neither "p" nor "m" (`position` unchanged), and when no digit follows the
// letter (`position` after the letter); `token` is then left as it was.
bool ParseFaceLabelToken(const std::string& text, std::size_t& position, FaceLabelToken& token);

// Whether the two labels can be merged: false exactly when some identifier
// has the letter "p" in one label and "m" in the other. Each label is read
// from its start up to its first malformed token; what follows is ignored.
bool CanMergeFaceLabels(const std::string& first, const std::string& second);

// The merged label: the tokens of both (each read as above) in one merge
// pass by identifier; a token with the same identifier and letter in both
// is written once (with the first label's text), and for one identifier
// with both letters the "m" token comes first. Tokens are copied by their
// text. Callers test CanMergeFaceLabels first.
CompatibleFaceLabel MergeFaceLabels(const std::string& first, const std::string& second);

#endif

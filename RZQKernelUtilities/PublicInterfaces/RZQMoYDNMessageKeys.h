#ifndef RZQMoYDNMessageKeys_H
#define RZQMoYDNMessageKeys_H

// Message keys that operations hand to the validity check of their result;
// when the check fails the key is recorded in the caller's RZQUtErrorData and
// the application looks it up in its message catalogs.
//
// Every source file that includes this header holds its own copy of the
// fifteen keys, made in this order when the library loads. The two
// face-deletion keys are distinct constants with one text.

#include "VGTUnicodeString.h"

static const VGTUnicodeString RZQMoKeyRibFaceFaceIntDraft("RZQUiRib.FaceFaceIntDraft.Message");
static const VGTUnicodeString RZQMoKeyRibFaceFaceIntSlab("RZQUiRib.FaceFaceIntSlab.Message");
static const VGTUnicodeString RZQMoKeyRibFaceFaceIntSlab1("RZQUiRib.FaceFaceIntSlab1.Message");
static const VGTUnicodeString RZQMoKeyRibFaceFaceIntConstruct("RZQUiRib.FaceFaceIntConstruct.Message");
static const VGTUnicodeString RZQMoKeyRibFaceFaceIntInsert("RZQUiRib.FaceFaceIntInsert.Message");
static const VGTUnicodeString RZQMoKeyRibFaceFaceIntFillet("RZQUiRib.FaceFaceIntFillet.Message");
static const VGTUnicodeString RZQMoKeyRibFaceFaceIntOffset("RZQUiRib.FaceFaceIntOffset.Message");
static const VGTUnicodeString RZQMoKeyFilletFaceFaceInt("RZQUiFillet.FaceFaceInt.Message");
static const VGTUnicodeString RZQMoKeyChamferFaceFaceInt("RZQUiChamfer.FaceFaceInt.Message");
static const VGTUnicodeString RZQMoKeyShellFaceFaceInt("RZQUiShell.FaceFaceInt.Message");
static const VGTUnicodeString RZQMoKeySweepFaceFaceInt("RZQUiSweep.FaceFaceInt.Message");
static const VGTUnicodeString RZQMoKeyExtrudeFaceFaceInt("RZQUiExtrude.FaceFaceInt.Message");
static const VGTUnicodeString RZQMoKeyKnitFaceFaceInt("RZQUiDeleteFace.FaceFaceInt.Message");
static const VGTUnicodeString RZQMoKeyRemoveFacesFaceFaceInt("RZQUiDeleteFace.FaceFaceInt.Message");
static const VGTUnicodeString RZQMoKeyDraftFaceFaceInt("RZQUiDraft.FaceFaceInt.Message");

// The keys in the order above, for code that lists them (the copy of the
// including file).
static const VGTUnicodeString* const RZQMoMessageKeys[] = {
  &RZQMoKeyRibFaceFaceIntDraft,     &RZQMoKeyRibFaceFaceIntSlab,   &RZQMoKeyRibFaceFaceIntSlab1,
  &RZQMoKeyRibFaceFaceIntConstruct, &RZQMoKeyRibFaceFaceIntInsert, &RZQMoKeyRibFaceFaceIntFillet,
  &RZQMoKeyRibFaceFaceIntOffset,    &RZQMoKeyFilletFaceFaceInt,    &RZQMoKeyChamferFaceFaceInt,
  &RZQMoKeyShellFaceFaceInt,        &RZQMoKeySweepFaceFaceInt,     &RZQMoKeyExtrudeFaceFaceInt,
  &RZQMoKeyKnitFaceFaceInt,         &RZQMoKeyRemoveFacesFaceFaceInt, &RZQMoKeyDraftFaceFaceInt,
};

#endif

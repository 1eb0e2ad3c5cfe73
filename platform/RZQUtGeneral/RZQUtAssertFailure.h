#ifndef RZQUtAssertFailure_H
#define RZQUtAssertFailure_H

#include "VGTUnicodeString.h"

// The platform's development stage: 0 in a released platform, non-zero in a
// development stage. It reads the environment variable RZQ_DEVELOPMENT_STAGE
// (an integer, 0 when absent) once.
int RZQGetVGTDevelopmentStage();

// Soft assertion. When `condition` is false it reports the expression, the
// message and the place to the debug output and returns; the caller goes on
// and returns its failure value. Only in a development stage of the platform
// does the runtime's assertion follow (the process aborts).
void RZQUtAssertFailure(bool condition, const VGTUnicodeString& expression, const VGTUnicodeString& message,
                        const char* file, int line);

#endif

#ifndef VGTIHQWTopPattern_H
#define VGTIHQWTopPattern_H

// The modeler's pattern operator on bodies and faces. Only its name is
// needed so far: callers hand it on by pointer.
class VGTIHQWTopPattern;

#endif

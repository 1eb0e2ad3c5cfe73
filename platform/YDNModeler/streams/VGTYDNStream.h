#ifndef VGTYDNStream_H
#define VGTYDNStream_H

#include <cstdio>
#include <string>

class VGTGeoFactory;

// The stream type of the modeler's stream file, the one kind of stream there
// is.
inline constexpr int VGTYDNStreamFileType = 11;

// A stream file of the modeler, opened for writing: VGTSaveYDNContainer
// writes the objects of one factory to it, and the file is closed when the
// stream is destroyed.
//
// The file holds each object's kind, tag and limits in a table of its own,
// and their geometry in OCCT's binary B-rep form; VGTLoadYDNContainer
// brings them back.
class VGTYDNStream
{
public:
  // Opens (creates or empties) the file at the path for a stream of the
  // type with the flag. `implementation` is a stream implementation of the
  // caller's; this platform has none to take, so it must be null. Raises a
  // VGTYDNStreamError for a null or empty path, a type other than
  // VGTYDNStreamFileType, a flag other than 0, an implementation, or a file
  // that cannot be opened for writing.
  VGTYDNStream(const char* path, int streamType, int flag, void* implementation);
  ~VGTYDNStream();
  VGTYDNStream(const VGTYDNStream&) = delete;
  VGTYDNStream& operator=(const VGTYDNStream&) = delete;

  const char* GetPath() const { return m_path.c_str(); }
  // True once a factory was written to the stream.
  bool IsWritten() const { return m_written; }

private:
  friend void VGTSaveYDNContainer(VGTYDNStream* stream, VGTGeoFactory* container);

  std::string m_path;
  std::FILE* m_file = nullptr;
  bool m_written = false;
};

// Writes every live object of the factory, in tag order, to the stream:
// points, curves and surfaces, each with its kind, tag and (curves and
// surfaces) current and maximal limits. The factory and its objects are not
// changed. A stream holds one factory. Raises a VGTYDNStreamError for a null
// stream, a stream already written, a null or closed factory, an object of
// a kind the stream does not store, or a write that fails (the file may then
// hold part of the stream).
void VGTSaveYDNContainer(VGTYDNStream* stream, VGTGeoFactory* container);

// A new factory, with the resolution of the saved one, holding the objects
// of the stream file at the path: the same kinds with the same geometry and
// limits, under the same tags, in the same order. Links between objects
// (what an object was built on) are not kept: each object comes back on its
// own. The caller holds the factory's reference and closes it with
// VGTCloseYDNContainer.
//
// The file is checked before any of its geometry is read: a missing file,
// one that is not a modeler stream, a truncated, damaged or inconsistent
// one raises a VGTYDNStreamError whose message names the path and what is
// wrong, and makes no factory.
VGTGeoFactory* VGTLoadYDNContainer(const char* path);

#endif

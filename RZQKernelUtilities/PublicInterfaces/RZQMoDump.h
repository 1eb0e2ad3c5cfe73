#ifndef RZQMoDump_H
#define RZQMoDump_H

// Debug dumps: the text of a modeler object or of a journal, written piece
// by piece to the application's debug output (RZQUtOutputDebugString), for
// a developer who holds the object's address in a debugger. Each function
// takes that address as a 64-bit integer; a non-zero address must be that
// of a live object. Nothing in the library calls them and they change no
// modeler object. They share file-scope tables and a format flag without a
// lock: one thread at a time.

// A body, shell, face, edge or vertex in the numbered format: each object
// is named by its sequence number among the objects of its kind met in
// this dump (0, 1, 2, ...), with its modeler tag in brackets for bodies,
// shells, faces and edges ("Face2(F_17)"), and the vertices' coordinates
// are written "%8.3f". An object of any other kind prints nothing; 0 prints
// the null text of each kind.
void RZQMoDump(long long address);

// The same dump in the address format: each object is named by its address
// and its tag (" 0x... tag=F_17"), and the vertices' coordinates are
// written "%f".
void RZQMoDumpOld(long long address);

// The journal (a VGTYDNJournalList) at the address: a banner, the text of
// RZQMoJournalList::Dump, a closing banner. Nothing for 0. The format and
// the numbering of RZQMoDump are left as they are.
void RZQMoJournalDump(long long address);

#endif

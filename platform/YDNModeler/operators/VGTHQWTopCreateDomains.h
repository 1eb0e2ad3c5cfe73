#ifndef VGTHQWTopCreateDomains_H
#define VGTHQWTopCreateDomains_H

#include <vector>

#include "VGTCell.h"
#include "VGTListPtrVGTCell.h"
#include "VGTListPtrVGTDomain.h"
#include "VGTRawCollint.h"
#include "VGTYDNOperator.h"

// The create-domains operator: cells of the factory made into new domains
// of a body, the cells themselves (shared, never copied):
//   - faces that hang together (a face shares an edge with another face of
//     the group) become one shell each;
//   - edges that hang together (through a vertex) become one wire each;
//   - each vertex becomes a vertex domain, each volume a lump of its solid.
// Groups come in the order of their first cell in the list, and the cells
// of a group in list order; a cell listed twice counts once. The domains go
// to the body (location code 3) and, in that order, to the caller's domain
// list, which is appended to. The body is not completed by the run: a body
// that was completed stays completed, a new one is completed by its caller.
//
// Orientations. A list parallel to the cells gives each face its
// orientation in its shell and each edge its orientation in its wire (1 or
// -1; vertices and volumes take none, their entries are read and ignored).
// An empty list leaves the choice to the operator: a face takes the
// orientation it has in the shell of the first other body of the factory
// (in creation order) that holds it, an edge likewise in a wire, else 1; so
// faces taken from one solid keep their outward sides.
//
// Journal. Under a context with a journal, each cell put into a domain is
// written as kept (the one writer's keep item, cell to itself): the run
// makes no new cell.
//
// A run fails with a VGTOperatorError, leaving the body as it was, when the
// body or a cell has been removed or lies in another factory, when the
// orientation list is neither empty nor as long as the cell list, or when
// it gives a face or an edge a value other than 1 and -1.
class VGTHQWTopCreateDomains : public VGTYDNOperator
{
private:
  friend VGTHQWTopCreateDomains* VGTHQWCreateTopCreateDomains(VGTBody*, const VGTListPtrVGTCell&,
                                                             const VGTRawCollint&, VGTListPtrVGTDomain&,
                                                             VGTTopData*);
  VGTHQWTopCreateDomains(VGTGeoFactory* factory, VGTTopData* context, VGTBody* body, const VGTListPtrVGTCell& cells,
                         const VGTRawCollint& orientations, VGTListPtrVGTDomain& domains);
  ~VGTHQWTopCreateDomains() override = default;
  void DoRun() override;

  VGTBody_var m_body;
  std::vector<VGTCell_var> m_cells;
  VGTRawCollint m_orientations;
  VGTListPtrVGTDomain& m_domains;
};

// The create-domains operator filling `body` (of its factory) with domains
// made of the cells, under `context` (may be null); `domains` receives the
// new domains at the run and must outlive the operator. The caller holds
// its reference. Null for a null or removed body, a body in no open
// factory, an empty cell list, and a null cell in it.
VGTHQWTopCreateDomains* VGTHQWCreateTopCreateDomains(VGTBody* body, const VGTListPtrVGTCell& cells,
                                                     const VGTRawCollint& orientations, VGTListPtrVGTDomain& domains,
                                                     VGTTopData* context);

#endif

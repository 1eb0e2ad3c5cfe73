#ifndef RZQUtAvlTree_H
#define RZQUtAvlTree_H

#include "RZQUtAvlTreeCursor.h"
#include "RZQUtAvlTreeNode.h"

// A balanced (AVL) binary search tree of item pointers, ordered by a
// three-way compare function over two items (negative, zero or positive as
// the first comes before, with or after the second). Items compare equal at
// most once: an item equal to one present is not taken.
//
// The tree stores pointers and never copies, reads or frees items except
// through the compare function and the callbacks that its caller hands to
// RemoveItem and DeleteItems; who owns the items is the caller's business.
// Lookups take a probe: any item-shaped object that the compare function
// can read.
class RZQUtAvlTree
{
public:
  using CompareFunction = int (*)(const void* item1, const void* item2);
  // Called once for each item that RemoveItem or DeleteItems takes out, with
  // the node that held it (already unlinked, freed after the call), the item
  // and the caller's context.
  using ItemCallback = void (*)(RZQUtAvlTreeNode* node, void* item, void* context);

  // An empty tree. A null compare function orders the items by address.
  explicit RZQUtAvlTree(CompareFunction compare);
  // Frees the nodes, not the items.
  ~RZQUtAvlTree();

  RZQUtAvlTree(const RZQUtAvlTree&) = delete;
  RZQUtAvlTree& operator=(const RZQUtAvlTree&) = delete;

  CompareFunction GetCompareFunction() const { return m_compare; }
  // Replaces the compare function (null: by address). The items present are
  // not reordered: set it on an empty tree.
  void SetCompareFunction(CompareFunction compare);

  int Size() const { return m_size; }
  RZQUtAvlTreeNode* Root() const { return m_root; }
  RZQUtAvlTreeNode* FirstNode() const { return RZQUtAvlTreeNode::Leftmost(m_root); }

  // The node of the item equal to the probe, or null.
  RZQUtAvlTreeNode* FindNode(const void* probe) const;
  // The item equal to the probe, or null.
  void* LookForItem(const void* probe) const
  {
    RZQUtAvlTreeNode* node = FindNode(probe);
    return node ? node->GetItem() : nullptr;
  }
  // The first node whose item is not before the probe, or null.
  RZQUtAvlTreeNode* LowerBound(const void* probe) const;
  // The first node whose item is after the probe, or null.
  RZQUtAvlTreeNode* UpperBound(const void* probe) const;

  // Inserts the item. Returns a cursor on its new node, or a cursor at the
  // end position (after the last item) when an equal item is present: the
  // item was not taken and stays the caller's. A null item is not taken
  // either.
  RZQUtAvlTreeCursor InsertItem(void* item);

  // Removes the item under the cursor, which must stand on an item of this
  // tree (else RZQUtError 0x80000001 and nothing changes), then calls the
  // callback (when given) with its node, the item and the context. The
  // cursor itself is left on the dead node: reset it before any further use.
  void RemoveItem(const RZQUtAvlTreeCursor& cursor, ItemCallback callback, void* context);

  // Empties the tree, calling the callback (when given) for every item.
  void DeleteItems(ItemCallback callback, void* context);

private:
  void ReplaceChild(RZQUtAvlTreeNode* parent, RZQUtAvlTreeNode* oldChild, RZQUtAvlTreeNode* newChild);
  static void UpdateHeight(RZQUtAvlTreeNode* node);
  using Link = RZQUtAvlTreeNode* RZQUtAvlTreeNode::*;
  // Makes the node's `up` child the root of the node's subtree, with the
  // node as its `down` child (a left rotation is up = right, down = left).
  RZQUtAvlTreeNode* Rotate(RZQUtAvlTreeNode* node, Link up, Link down);
  // Restores heights and balance from the node up, as far as a height
  // changes.
  void Rebalance(RZQUtAvlTreeNode* node);

  CompareFunction m_compare;
  RZQUtAvlTreeNode* m_root = nullptr;
  int m_size = 0;
};

#endif

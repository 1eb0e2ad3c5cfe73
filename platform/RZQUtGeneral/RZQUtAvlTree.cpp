/*
 * Keeps item pointers in a height-balanced binary search tree, ordered by the comparison function,
 * or by address when none is given. Insertion and removal relink nodes, then start Rebalance at
 * the lowest node whose subtree may have changed; it climbs the parent links, refreshing heights
 * and rotating where the two sides differ by more than one. Searches rely on the order in which
 * items were inserted into place, so neither an item's key nor the comparison's ordering may
 * change while the tree holds items.
 */
#include "RZQUtAvlTree.h"

#include <cstdint>

namespace
{
// Compares as integers because the language leaves the order of unrelated pointers unspecified; a
// difference could also overflow the int result.
int CompareAddresses(const void* item1, const void* item2)
{
  const auto a = reinterpret_cast<std::uintptr_t>(item1);
  const auto b = reinterpret_cast<std::uintptr_t>(item2);
  return a < b ? -1 : (b < a ? 1 : 0);
}

int HeightOf(const RZQUtAvlTreeNode* node)
{
  return node ? node->Height() : 0;
}

// Post-order, so that every node is freed after its children.
void FreeSubtree(RZQUtAvlTreeNode* node, RZQUtAvlTree::ItemCallback callback, void* context)
{
  if (!node)
    return;
  FreeSubtree(node->Left(), callback, context);
  FreeSubtree(node->Right(), callback, context);
  // Both children are already freed here, so the callback must not follow the node's child links.
  if (callback)
    callback(node, node->GetItem(), context);
  delete node;
}
}  // namespace

// The rebalancing steps, inline: they serve this file alone.

inline void RZQUtAvlTree::UpdateHeight(RZQUtAvlTreeNode* node)
{
  const int left = HeightOf(node->m_left);
  const int right = HeightOf(node->m_right);
  node->m_height = 1 + (left > right ? left : right);
}

inline void RZQUtAvlTree::ReplaceChild(RZQUtAvlTreeNode* parent, RZQUtAvlTreeNode* oldChild, RZQUtAvlTreeNode* newChild)
{
  if (!parent)
    m_root = newChild;
  else if (parent->m_left == oldChild)
    parent->m_left = newChild;
  else
    parent->m_right = newChild;
  if (newChild)
    newChild->m_parent = parent;
}

// Lifts the child at `up` into the node's place and hangs the node from it at `down`. The subtree
// between the two changes parent, which keeps the sorted order. Passing left then right gives a
// right rotation, and the reverse gives a left one.
inline RZQUtAvlTreeNode* RZQUtAvlTree::Rotate(RZQUtAvlTreeNode* node, Link up, Link down)
{
  RZQUtAvlTreeNode* pivot = node->*up;
  node->*up = pivot->*down;
  if (node->*up)
    (node->*up)->m_parent = node;
  ReplaceChild(node->m_parent, node, pivot);
  pivot->*down = node;
  node->m_parent = pivot;
  // The node now lies below the pivot, so its height must be settled first.
  UpdateHeight(node);
  UpdateHeight(pivot);
  return pivot;
}

inline void RZQUtAvlTree::Rebalance(RZQUtAvlTreeNode* node)
{
  while (node)
  {
    const int before = node->m_height;
    UpdateHeight(node);
    const int balance = HeightOf(node->m_left) - HeightOf(node->m_right);
    if (balance > 1)
    {
      // A left child leaning right needs two rotations. With 30 over 10 over 20, the first puts 20
      // above 10 and the second puts 20 above 30. Equal heights need only the single rotation.
      if (HeightOf(node->m_left->m_left) < HeightOf(node->m_left->m_right))
        Rotate(node->m_left, &RZQUtAvlTreeNode::m_right, &RZQUtAvlTreeNode::m_left);
      node = Rotate(node, &RZQUtAvlTreeNode::m_left, &RZQUtAvlTreeNode::m_right);
    }
    else if (balance < -1)
    {
      if (HeightOf(node->m_right->m_right) < HeightOf(node->m_right->m_left))
        Rotate(node->m_right, &RZQUtAvlTreeNode::m_left, &RZQUtAvlTreeNode::m_right);
      node = Rotate(node, &RZQUtAvlTreeNode::m_right, &RZQUtAvlTreeNode::m_left);
    }
    // A subtree of unchanged height leaves its ancestors as they were.
    if (node->m_height == before)
      return;
    node = node->m_parent;
  }
}

RZQUtAvlTree::RZQUtAvlTree(CompareFunction compare) : m_compare(compare ? compare : &CompareAddresses) {}

RZQUtAvlTree::~RZQUtAvlTree()
{
  FreeSubtree(m_root, nullptr, nullptr);
}

void RZQUtAvlTree::SetCompareFunction(CompareFunction compare)
{
  m_compare = compare ? compare : &CompareAddresses;
}

RZQUtAvlTreeNode* RZQUtAvlTree::FindNode(const void* probe) const
{
  RZQUtAvlTreeNode* node = m_root;
  while (node)
  {
    const int order = m_compare(probe, node->m_item);
    if (order == 0)
      return node;
    node = order < 0 ? node->m_left : node->m_right;
  }
  return nullptr;
}

RZQUtAvlTreeNode* RZQUtAvlTree::LowerBound(const void* probe) const
{
  RZQUtAvlTreeNode* found = nullptr;
  for (RZQUtAvlTreeNode* node = m_root; node;)
  {
    // The item is the first argument here, whereas FindNode passes the probe first, so the
    // comparison must accept a probe on either side. Each match is remembered while the search
    // goes left for an earlier one: among 10, 20 and 30, probe 20 finds 20.
    if (m_compare(node->m_item, probe) >= 0)
    {
      found = node;
      node = node->m_left;
    }
    else
      node = node->m_right;
  }
  return found;
}

RZQUtAvlTreeNode* RZQUtAvlTree::UpperBound(const void* probe) const
{
  RZQUtAvlTreeNode* found = nullptr;
  for (RZQUtAvlTreeNode* node = m_root; node;)
  {
    // Strictly greater, so an equal item is passed over: among 10, 20 and 30, probe 20 finds 30.
    if (m_compare(node->m_item, probe) > 0)
    {
      found = node;
      node = node->m_left;
    }
    else
      node = node->m_right;
  }
  return found;
}

RZQUtAvlTreeCursor RZQUtAvlTree::InsertItem(void* item)
{
  if (!item)
    return RZQUtAvlTreeCursor(this);
  RZQUtAvlTreeNode* parent = nullptr;
  // Points at the link to fill, so an empty tree and either side of a parent are handled alike.
  RZQUtAvlTreeNode** link = &m_root;
  while (*link)
  {
    parent = *link;
    const int order = m_compare(item, parent->m_item);
    // An equal item is already held: nothing is inserted and the cursor is built without a node.
    if (order == 0)
      return RZQUtAvlTreeCursor(this);
    link = order < 0 ? &parent->m_left : &parent->m_right;
  }
  auto* node = new RZQUtAvlTreeNode(item);
  node->m_parent = parent;
  *link = node;
  ++m_size;
  Rebalance(parent);
  return RZQUtAvlTreeCursor(this, node);
}

void RZQUtAvlTree::RemoveItem(const RZQUtAvlTreeCursor& cursor, ItemCallback callback, void* context)
{
  RZQUtAvlTreeNode* node = cursor.Node();
  // Checked before any link is touched.
  if (cursor.Tree() != this || !node)
    RZQUtError::Raise(RZQUtError::NoItem, __FILE__, __LINE__);

  RZQUtAvlTreeNode* rebalanceFrom = nullptr;
  if (!node->m_left || !node->m_right)
  {
    rebalanceFrom = node->m_parent;
    ReplaceChild(node->m_parent, node, node->m_left ? node->m_left : node->m_right);
  }
  else
  {
    // The successor takes the node's place: it is relinked, not its item
    // moved, so that cursors on it stay on their item.
    RZQUtAvlTreeNode* successor = RZQUtAvlTreeNode::Leftmost(node->m_right);
    if (successor->m_parent != node)
    {
      // The successor leaves a deeper place, so its old parent is the lowest node whose subtree
      // may have shrunk. Its right child fills the gap; it has no left child, being leftmost.
      rebalanceFrom = successor->m_parent;
      ReplaceChild(successor->m_parent, successor, successor->m_right);
      successor->m_right = node->m_right;
      successor->m_right->m_parent = successor;
    }
    else
      rebalanceFrom = successor;
    successor->m_left = node->m_left;
    successor->m_left->m_parent = successor;
    // The successor's subtree stands where the node's did: the height the
    // ancestors know is the node's.
    successor->m_height = node->m_height;
    ReplaceChild(node->m_parent, node, successor);
  }
  --m_size;
  Rebalance(rebalanceFrom);

  // The tree is complete and balanced again before the callback runs, and the node it receives no
  // longer leads into the tree.
  node->m_parent = node->m_left = node->m_right = nullptr;
  if (callback)
    callback(node, node->m_item, context);
  delete node;
}

void RZQUtAvlTree::DeleteItems(ItemCallback callback, void* context)
{
  // Detached first, so a callback that looks at the tree finds it empty instead of reaching freed
  // nodes.
  RZQUtAvlTreeNode* root = m_root;
  m_root = nullptr;
  m_size = 0;
  FreeSubtree(root, callback, context);
}

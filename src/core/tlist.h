// TList<T>: the one list of the game's zones and effects (Entity_List, Ext_Tile_List, Fire_List,
// FX_List, Projectile_List, the smoke lists, the message log).
//
// Shared ownership, the rules every holder of a game object follows:
// - Creatures, items, extended cell records, effects and windows are std::shared_ptr; absent is
//   nullptr. A list holds one reference to each element; anyone else may hold more.
// - A creature removed from its list (killed, left behind by a zone change) stays a valid object
//   for whoever still holds it: it is marked dead, and holders check that mark, never the list.
// - References that can form cycles (a creature's target, which may target it back) are cleared
//   when the zone's lists are emptied, so emptying the lists frees the zone's objects.
// - A window closed from inside its own input handler is released only after that handler has
//   returned: the caller keeps its own reference for the length of the call.
// - Nothing is ever used after it is freed: a raw pointer or reference to a shared object is never
//   kept beyond the call that received it.
//
// Iteration rules, which the game's turn logic relies on (a creature dies in the middle of the
// creatures' pass, a burst of fire adds fires while the fires are aged):
// - iteration runs in insertion order (AddFirst puts an element before all others);
// - removing any element during an iteration is safe, the current one included: the iteration
//   goes on with the next element still in the list;
// - an iteration reads the element after the current one when it hands the current one out: an
//   element appended (AddLast) during an iteration is visited by it, except one appended while
//   the iteration stands on the last element, which that iteration never reaches (a creature
//   summoned by the last creature of the pass acts in the next pass);
// - iterations may nest, over the same list too; a removal in an inner loop does not disturb the
//   outer one;
// - Clear during an iteration ends it (unless elements are appended afterwards).
//
// How: while any iterator of the list exists, a removed node is only marked and stays linked, so
// every iterator can step past it; the marked nodes are unlinked and freed when the last iterator
// goes away. So the list lets go of an element removed during an iteration when that iteration
// (the outermost one) ends; outside any iteration it lets go at once.
//
// Not thread-safe; the game runs its logic on one thread.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

template <typename T>
class TList {
    struct Node {
        std::shared_ptr<T> value;
        Node* prev = nullptr;
        Node* next = nullptr;
        bool removed = false;
    };

    template <bool Const>
    class Iter {
        using ListPtr = std::conditional_t<Const, const TList*, TList*>;

    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;
        using reference = std::conditional_t<Const, const std::shared_ptr<T>&, std::shared_ptr<T>&>;
        using pointer = std::conditional_t<Const, const std::shared_ptr<T>*, std::shared_ptr<T>*>;

        // The end position; it keeps nothing alive.
        Iter() = default;

        Iter(const Iter& other) : list_(other.list_), node_(other.node_), next_(other.next_) { Pin(); }
        Iter(Iter&& other) noexcept : list_(other.list_), node_(other.node_), next_(other.next_) {
            other.list_ = nullptr;
            other.node_ = nullptr;
            other.next_ = nullptr;
        }
        Iter& operator=(Iter other) noexcept {
            std::swap(list_, other.list_);
            std::swap(node_, other.node_);
            std::swap(next_, other.next_);
            return *this;
        }
        ~Iter() { Unpin(); }

        reference operator*() const { return node_->value; }
        pointer operator->() const { return &node_->value; }

        Iter& operator++() {
            // From the element that followed the current one when it was handed out; removed
            // nodes stay linked while an iterator exists, so stepping over them is safe.
            Arrive(Live(next_));
            return *this;
        }
        Iter operator++(int) {
            Iter old(*this);
            ++*this;
            return old;
        }

        friend bool operator==(const Iter& a, const Iter& b) { return a.node_ == b.node_; }

        // Removes the current element; the iterator stays where it is and the next ++ moves to the
        // element after it. Removing twice does nothing more.
        void Remove() const requires(!Const) {
            if (list_ && node_) list_->UnlinkPinned(node_);
        }

    private:
        friend class TList;

        Iter(ListPtr list, Node* start) : list_(list) {
            Arrive(Live(start));
            Pin();
        }

        void Arrive(Node* n) {
            node_ = n;
            next_ = n ? n->next : nullptr;
        }

        static Node* Live(Node* n) {
            while (n && n->removed) n = n->next;
            return n;
        }
        void Pin() {
            if (list_) ++list_->iterators_;
        }
        void Unpin() {
            if (list_ && --list_->iterators_ == 0) list_->Sweep();
            list_ = nullptr;
        }

        ListPtr list_ = nullptr;
        Node* node_ = nullptr;
        Node* next_ = nullptr;  // what followed node_ when the iterator arrived on it
    };

public:
    using iterator = Iter<false>;
    using const_iterator = Iter<true>;

    TList() = default;
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;
    ~TList() {
        assert(iterators_ == 0);
        Node* chain = head_;
        head_ = tail_ = nullptr;
        Free(chain);
    }

    void AddLast(std::shared_ptr<T> value) {
        Node* n = new Node{std::move(value)};
        n->prev = tail_;
        if (tail_)
            tail_->next = n;
        else
            head_ = n;
        tail_ = n;
        ++count_;
        ++changes_;
    }

    void AddFirst(std::shared_ptr<T> value) {
        Node* n = new Node{std::move(value)};
        n->next = head_;
        if (head_)
            head_->prev = n;
        else
            tail_ = n;
        head_ = n;
        ++count_;
        ++changes_;
    }

    // Removes the first element that is this very object; false when the list does not hold it.
    bool Remove(const std::shared_ptr<T>& value) {
        for (Node* n = head_; n; n = n->next) {
            if (!n->removed && n->value == value) {
                Unlink(n);
                return true;
            }
        }
        return false;
    }

    // Removes the element an iterator stands on (see iterator::Remove).
    void Remove(const iterator& it) { it.Remove(); }

    bool Contains(const std::shared_ptr<T>& value) const {
        for (Node* n = head_; n; n = n->next)
            if (!n->removed && n->value == value) return true;
        return false;
    }

    int32_t Count() const { return count_; }
    bool IsEmpty() const { return count_ == 0; }
    // Counts every addition, removal and clearing: a reader that kept something made from the
    // list (an index of its elements) knows it still holds while this has not moved.
    uint64_t Changes() const { return changes_; }

    // Removes every element. During an iteration the elements are released when it ends.
    void Clear() {
        ++changes_;
        if (iterators_ > 0) {
            for (Node* n = head_; n; n = n->next) {
                if (!n->removed) {
                    n->removed = true;
                    pending_.push_back(n);
                }
            }
            count_ = 0;
            return;
        }
        Node* chain = head_;
        head_ = tail_ = nullptr;
        count_ = 0;
        Free(chain);  // after the list is consistent: an element's destructor may use the list
    }

    // The first and last element, nullptr when the list is empty.
    std::shared_ptr<T> First() const {
        Node* n = head_;
        while (n && n->removed) n = n->next;
        return n ? n->value : nullptr;
    }
    std::shared_ptr<T> Last() const {
        Node* n = tail_;
        while (n && n->removed) n = n->prev;
        return n ? n->value : nullptr;
    }

    iterator begin() { return iterator(this, head_); }
    iterator end() { return iterator(); }
    const_iterator begin() const { return const_iterator(this, head_); }
    const_iterator end() const { return const_iterator(); }

private:
    void Unlink(Node* n) {
        if (n->removed) return;
        n->removed = true;
        --count_;
        ++changes_;
        if (iterators_ > 0) {
            pending_.push_back(n);  // an iterator may stand on it or step over it: keep it linked
            return;
        }
        Detach(n);
        delete n;
    }

    // Removal through an iterator: the iterator pins the list, so the node is always kept
    // linked until the last iterator goes.
    void UnlinkPinned(Node* n) {
        if (n->removed) return;
        n->removed = true;
        --count_;
        ++changes_;
        pending_.push_back(n);
    }

    void Detach(Node* n) {
        if (n->prev)
            n->prev->next = n->next;
        else
            head_ = n->next;
        if (n->next)
            n->next->prev = n->prev;
        else
            tail_ = n->prev;
    }

    // Unlinks and frees the nodes removed while iterators existed. The nodes are all detached
    // before any is freed, so an element's destructor sees a consistent list.
    void Sweep() const {
        if (pending_.empty()) return;
        std::vector<Node*> dead;
        dead.swap(pending_);
        TList* self = const_cast<TList*>(this);
        for (Node* n : dead) self->Detach(n);
        for (Node* n : dead) delete n;
    }

    static void Free(Node* n) {
        while (n) {
            Node* next = n->next;
            delete n;
            n = next;
        }
    }

    Node* head_ = nullptr;
    Node* tail_ = nullptr;
    int32_t count_ = 0;
    uint64_t changes_ = 0;
    mutable int32_t iterators_ = 0;
    mutable std::vector<Node*> pending_;
};

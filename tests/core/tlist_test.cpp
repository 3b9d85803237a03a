#include "core/tlist.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct TThing {
    explicit TThing(int v) : Value(v) {}
    int Value;
};

using Ptr = std::shared_ptr<TThing>;

struct ListOf {
    TList<TThing> List;
    std::vector<Ptr> Items;  // the test's own references, by value 0..n-1

    explicit ListOf(int n) {
        for (int i = 0; i < n; ++i) {
            Items.push_back(std::make_shared<TThing>(i));
            List.AddLast(Items.back());
        }
    }
};

std::vector<int> Values(const TList<TThing>& list) {
    std::vector<int> out;
    for (const auto& e : list) out.push_back(e->Value);
    return out;
}

using V = std::vector<int>;

TEST(TList, EmptyList) {
    TList<TThing> list;
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.First(), nullptr);
    EXPECT_EQ(list.Last(), nullptr);
    EXPECT_TRUE(list.begin() == list.end());
    EXPECT_FALSE(list.Remove(std::make_shared<TThing>(1)));
    EXPECT_FALSE(list.Contains(nullptr));
    list.Clear();
    int visits = 0;
    for (auto& e : list) {
        (void)e;
        ++visits;
    }
    EXPECT_EQ(visits, 0);
}

TEST(TList, AddOrderFirstLastContainsRemove) {
    ListOf l(3);
    auto front = std::make_shared<TThing>(-1);
    l.List.AddFirst(front);
    EXPECT_EQ(Values(l.List), (V{-1, 0, 1, 2}));
    EXPECT_EQ(l.List.Count(), 4);
    EXPECT_EQ(l.List.First(), front);
    EXPECT_EQ(l.List.Last(), l.Items[2]);

    EXPECT_TRUE(l.List.Contains(l.Items[1]));
    EXPECT_FALSE(l.List.Contains(std::make_shared<TThing>(1)));  // equal value, other object
    EXPECT_TRUE(l.List.Remove(l.Items[1]));
    EXPECT_FALSE(l.List.Remove(l.Items[1]));
    EXPECT_FALSE(l.List.Contains(l.Items[1]));
    EXPECT_EQ(Values(l.List), (V{-1, 0, 2}));

    EXPECT_TRUE(l.List.Remove(front));
    EXPECT_TRUE(l.List.Remove(l.Items[2]));
    EXPECT_EQ(l.List.First(), l.Items[0]);
    EXPECT_EQ(l.List.Last(), l.Items[0]);
    EXPECT_TRUE(l.List.Remove(l.Items[0]));
    EXPECT_TRUE(l.List.IsEmpty());
    EXPECT_EQ(l.List.First(), nullptr);

    // The same object twice: Remove takes the first.
    l.List.AddLast(l.Items[0]);
    l.List.AddLast(l.Items[1]);
    l.List.AddLast(l.Items[0]);
    EXPECT_TRUE(l.List.Remove(l.Items[0]));
    EXPECT_EQ(Values(l.List), (V{1, 0}));
}

TEST(TList, RangeForGivesTheStoredReference) {
    ListOf l(2);
    for (auto& e : l.List) {
        if (e->Value == 1) e = std::make_shared<TThing>(7);
    }
    EXPECT_EQ(Values(l.List), (V{0, 7}));
}

// Removing during an iteration: for each element visited, remove the elements named by the case;
// the iteration must visit exactly the elements still in the list when it gets there.
TEST(TList, RemovalDuringIteration) {
    struct Case {
        const char* what;
        int at;  // value being visited when the removal happens
        std::vector<int> remove;
        std::vector<int> visited;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"current", 2, {2}, {0, 1, 2, 3, 4}, {0, 1, 3, 4}},
        {"the next", 2, {3}, {0, 1, 2, 4}, {0, 1, 2, 4}},
        {"the next two", 2, {3, 4}, {0, 1, 2}, {0, 1, 2}},
        {"an earlier one", 3, {0}, {0, 1, 2, 3, 4}, {1, 2, 3, 4}},
        {"the previous one", 3, {2}, {0, 1, 2, 3, 4}, {0, 1, 3, 4}},
        {"current and next", 1, {1, 2}, {0, 1, 3, 4}, {0, 3, 4}},
        {"current then last", 4, {4}, {0, 1, 2, 3, 4}, {0, 1, 2, 3}},
        {"the first, at the first", 0, {0}, {0, 1, 2, 3, 4}, {1, 2, 3, 4}},
        {"all, at the first", 0, {0, 1, 2, 3, 4}, {0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ListOf l(5);
        std::vector<int> visited;
        for (auto& e : l.List) {
            visited.push_back(e->Value);
            if (e->Value == c.at) {
                for (int r : c.remove) EXPECT_TRUE(l.List.Remove(l.Items[r]));
                // The current element is still readable after its removal.
                EXPECT_EQ(e->Value, c.at);
            }
        }
        EXPECT_EQ(visited, c.visited);
        EXPECT_EQ(Values(l.List), c.after);
        EXPECT_EQ(l.List.Count(), static_cast<int>(c.after.size()));
    }
}

TEST(TList, RemoveEveryElementAsVisited) {
    ListOf l(6);
    std::vector<int> visited;
    for (auto& e : l.List) {
        visited.push_back(e->Value);
        l.List.Remove(e);
        EXPECT_FALSE(l.List.Contains(e));
    }
    EXPECT_EQ(visited, (V{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(l.List.IsEmpty());
    EXPECT_EQ(l.List.First(), nullptr);
    EXPECT_EQ(l.List.Last(), nullptr);
}

TEST(TList, RemovalThroughTheIterator) {
    ListOf l(6);
    std::vector<int> visited;
    for (auto it = l.List.begin(); it != l.List.end(); ++it) {
        visited.push_back((*it)->Value);
        if ((*it)->Value % 2 == 0) it.Remove();
        if ((*it)->Value == 3) {
            l.List.Remove(it);
            it.Remove();  // a second removal changes nothing
        }
    }
    EXPECT_EQ(visited, (V{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Values(l.List), (V{1, 5}));
    EXPECT_EQ(l.List.Count(), 2);
}

TEST(TList, CountAndEndsDuringIteration) {
    ListOf l(4);
    for (auto& e : l.List) {
        if (e->Value == 1) {
            l.List.Remove(l.Items[0]);
            l.List.Remove(l.Items[3]);
            EXPECT_EQ(l.List.Count(), 2);
            EXPECT_EQ(l.List.First(), l.Items[1]);
            EXPECT_EQ(l.List.Last(), l.Items[2]);
            EXPECT_EQ(Values(l.List), (V{1, 2}));  // a nested iteration skips the removed
        }
    }
}

TEST(TList, AppendDuringIterationIsVisited) {
    ListOf l(3);
    std::vector<int> visited;
    for (auto& e : l.List) {
        visited.push_back(e->Value);
        if (e->Value < 2) l.List.AddLast(std::make_shared<TThing>(e->Value + 10));
        if (e->Value == 10) l.List.AddFirst(std::make_shared<TThing>(-1));  // before: not visited
    }
    EXPECT_EQ(visited, (V{0, 1, 2, 10, 11}));
    EXPECT_EQ(Values(l.List), (V{-1, 0, 1, 2, 10, 11}));
}

TEST(TList, AppendWhileOnTheLastElementWaitsForTheNextIteration) {
    ListOf l(3);
    std::vector<int> visited;
    for (auto& e : l.List) {
        visited.push_back(e->Value);
        if (e->Value == 2) {
            l.List.Remove(e);
            l.List.AddLast(std::make_shared<TThing>(20));
        }
    }
    EXPECT_EQ(visited, (V{0, 1, 2}));
    EXPECT_EQ(Values(l.List), (V{0, 1, 20}));
    EXPECT_EQ(l.List.Last()->Value, 20);
}

// The creatures' pass: appended during an earlier turn is reached, removed before its turn is
// not, the current one may go, and appended during the last turn waits.
TEST(TList, WalkWithAppendsAndRemovalsAroundTheCurrentElement) {
    ListOf l(0);
    for (int v : {1, 2, 3}) l.List.AddLast(std::make_shared<TThing>(v));
    std::vector<int> visited;
    for (auto& e : l.List) {
        const Ptr current = e;
        visited.push_back(current->Value);
        if (current->Value == 1) l.List.AddLast(std::make_shared<TThing>(10));
        if (current->Value == 2) l.List.Remove(current);
        if (current->Value == 3) {
            for (auto it = l.List.begin(); it != l.List.end(); ++it)
                if ((*it)->Value == 10) it.Remove();
            l.List.AddLast(std::make_shared<TThing>(11));
        }
        if (current->Value == 11) l.List.AddLast(std::make_shared<TThing>(12));
    }
    EXPECT_EQ(visited, (V{1, 2, 3, 11}));
    EXPECT_EQ(Values(l.List), (V{1, 3, 11, 12}));
}

TEST(TList, RemoveAndReaddSameElementDuringIteration) {
    ListOf l(4);
    std::vector<int> visited;
    int moves = 0;
    for (auto& e : l.List) {
        visited.push_back(e->Value);
        if (e->Value == 1 && moves++ == 0) {
            Ptr keep = e;
            EXPECT_TRUE(l.List.Remove(keep));
            l.List.AddLast(keep);  // moved to the end: visited again there
            EXPECT_TRUE(l.List.Contains(keep));
        }
    }
    EXPECT_EQ(visited, (V{0, 1, 2, 3, 1}));
    EXPECT_EQ(Values(l.List), (V{0, 2, 3, 1}));
    EXPECT_EQ(l.List.Count(), 4);
    EXPECT_TRUE(l.List.Remove(l.Items[1]));
    EXPECT_FALSE(l.List.Contains(l.Items[1]));
}

TEST(TList, NestedIterationsWithRemovalInInnerLoop) {
    // Every element visited removes, in an inner loop over the same list, the element after it:
    // the outer loop must neither stop early nor visit a removed element.
    ListOf l(8);
    std::vector<int> outer;
    for (auto& a : l.List) {
        outer.push_back(a->Value);
        bool next = false;
        for (auto& b : l.List) {
            if (next) {
                l.List.Remove(b);
                break;
            }
            if (b == a) next = true;
        }
    }
    EXPECT_EQ(outer, (V{0, 2, 4, 6}));
    EXPECT_EQ(Values(l.List), (V{0, 2, 4, 6}));

    // The inner loop removes the outer loop's current element and everything after it but one.
    ListOf m(5);
    std::vector<int> seen;
    for (auto& a : m.List) {
        seen.push_back(a->Value);
        if (a->Value != 1) continue;
        for (auto& b : m.List) {
            if (b->Value >= 1 && b->Value != 3) m.List.Remove(b);
        }
        for (auto& b : m.List) EXPECT_NE(b->Value, 1);
        EXPECT_EQ(a->Value, 1);
    }
    EXPECT_EQ(seen, (V{0, 1, 3}));
    EXPECT_EQ(Values(m.List), (V{0, 3}));
}

TEST(TList, ClearDuringIterationEndsIt) {
    ListOf l(5);
    std::vector<int> visited;
    for (auto& e : l.List) {
        visited.push_back(e->Value);
        if (e->Value == 1) {
            l.List.Clear();
            EXPECT_TRUE(l.List.IsEmpty());
            EXPECT_EQ(l.List.First(), nullptr);
            EXPECT_EQ(e->Value, 1);
        }
    }
    EXPECT_EQ(visited, (V{0, 1}));
    EXPECT_TRUE(l.List.IsEmpty());

    // In a nested iteration both loops end; what is added after the clear is visited.
    ListOf m(4);
    std::vector<int> outer;
    bool cleared = false;  // once only, so that a faulty list fails rather than loops
    for (auto& a : m.List) {
        outer.push_back(a->Value);
        for (auto& b : m.List) {
            if (b->Value == 2 && !cleared) {
                cleared = true;
                m.List.Clear();
                m.List.AddLast(std::make_shared<TThing>(9));
            }
        }
    }
    EXPECT_EQ(outer, (V{0, 9}));
    EXPECT_EQ(Values(m.List), (V{9}));
}

TEST(TList, RemovedElementStaysValidForHolderAndListLetsGo) {
    auto held = std::make_shared<TThing>(5);
    std::weak_ptr<TThing> watch = held;
    TList<TThing> list;
    list.AddLast(held);
    EXPECT_EQ(held.use_count(), 2);
    EXPECT_TRUE(list.Remove(held));
    EXPECT_EQ(held.use_count(), 1);  // outside an iteration the list lets go at once
    EXPECT_EQ(held->Value, 5);

    // Removed during an iteration: still alive until the iteration ends, then released.
    list.AddLast(held);
    held.reset();
    for (auto& e : list) {
        list.Remove(e);
        EXPECT_FALSE(watch.expired());
        EXPECT_EQ(e->Value, 5);
    }
    EXPECT_TRUE(watch.expired());

    // Clear and the list's end release their references.
    auto a = std::make_shared<TThing>(1);
    {
        TList<TThing> local;
        local.AddLast(a);
        local.AddLast(a);
        EXPECT_EQ(a.use_count(), 3);
        local.Clear();
        EXPECT_EQ(a.use_count(), 1);
        local.AddLast(a);
    }
    EXPECT_EQ(a.use_count(), 1);
}

// An element whose destructor uses the list it was in (as a zone object might, removing a partner
// or walking the list): the list must be consistent when it runs.
struct TTouchy {
    TList<TTouchy>* Owner = nullptr;
    std::shared_ptr<TTouchy> Partner;
    int* Seen = nullptr;
    ~TTouchy() {
        if (!Owner) return;
        for (auto& e : *Owner) {
            if (e) ++*Seen;
        }
        if (Partner) Owner->Remove(Partner);
    }
};

TEST(TList, DestructorOfARemovedElementMayUseTheList) {
    TList<TTouchy> list;
    int seen = 0;
    auto a = std::make_shared<TTouchy>();
    auto b = std::make_shared<TTouchy>();
    auto c = std::make_shared<TTouchy>();
    a->Owner = &list;
    a->Seen = &seen;
    a->Partner = b;
    list.AddLast(a);
    list.AddLast(b);
    list.AddLast(c);
    std::weak_ptr<TTouchy> wa = a, wb = b;
    a.reset();
    b.reset();
    for (auto& e : list) {
        if (e->Partner) list.Remove(e);  // a goes when the loop ends
    }
    EXPECT_TRUE(wa.expired());
    EXPECT_TRUE(wb.expired());  // a's destructor removed b
    EXPECT_EQ(seen, 2);         // a saw b and c, a consistent list without itself
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.First(), c);

    // Clear outside an iteration: the destructor walks an already empty list.
    seen = 0;
    auto d = std::make_shared<TTouchy>();
    d->Owner = &list;
    d->Seen = &seen;
    list.AddLast(d);
    d.reset();
    list.Clear();
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(list.IsEmpty());
}

TEST(TList, IteratorCopiesKeepRemovedNodesAlive) {
    ListOf l(3);
    auto it = l.List.begin();
    auto copy = it;  // two iterators on element 0
    l.List.Remove(l.Items[0]);
    l.List.Remove(l.Items[1]);
    {
        auto moved = std::move(it);
        EXPECT_EQ((*moved)->Value, 0);
        ++moved;
        EXPECT_EQ((*moved)->Value, 2);
    }
    EXPECT_EQ((*copy)->Value, 0);
    ++copy;
    EXPECT_EQ((*copy)->Value, 2);
    ++copy;
    EXPECT_TRUE(copy == l.List.end());
    copy = l.List.end();  // the last iterator goes: the removed nodes are freed
    EXPECT_EQ(l.Items[0].use_count(), 1);
    EXPECT_EQ(Values(l.List), (V{2}));
}

}  // namespace

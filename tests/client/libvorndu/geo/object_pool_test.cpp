#include "geo/object_pool.h"

#include <vector>

#include "support/test.h"

namespace {

using std::chrono::milliseconds;

struct Counted {
    Counted() { ++Alive; }
    ~Counted() { --Alive; }

    static inline int Alive = 0;
};

void TakeAndGiveBack(CObjPool<Counted>& pool, int count) {
    std::vector<Counted*> taken(count);
    for (Counted*& record : taken)
        record = pool.Alloc();
    for (Counted* record : taken)
        pool.Free(record);
}

TEST(ObjectPool, GrowsByItsStepReusesTheLastRecordAndOwnsThemAll) {
    {
        CObjPool<Counted> pool(10, 1024);
        EXPECT_EQ(Counted::Alive, 10);
        TakeAndGiveBack(pool, 25);
        EXPECT_EQ(Counted::Alive, 30);

        Counted* record = pool.Alloc();
        pool.Free(record);
        EXPECT_EQ(pool.Alloc(), record);
    }
    EXPECT_EQ(Counted::Alive, 0);
}

TEST(ObjectPool, TrimsItsFreeRecordsAtMostEveryFiveMinutes) {
    host::StopClocks();
    CObjPool<Counted> pool(10, 12);
    pool.Alloc();  // Stays out, and so does not count against the limit.
    host::AdvanceClocks(milliseconds(299999));
    TakeAndGiveBack(pool, 25);
    EXPECT_EQ(Counted::Alive, 30);

    host::AdvanceClocks(milliseconds(1));
    TakeAndGiveBack(pool, 1);
    EXPECT_EQ(Counted::Alive, 13);
    TakeAndGiveBack(pool, 20);
    EXPECT_EQ(Counted::Alive, 23);
}

}  // namespace

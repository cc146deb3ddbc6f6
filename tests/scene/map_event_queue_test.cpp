// The overworld event queue's own rules: only the head runs, timed events count down, kinds
// without a handler leave at once, and an engine cycle lets the frame go on.
#include <gtest/gtest.h>

#include "overworld/MapEventEngineClass.h"

namespace {

using Queue = MapEventEngineClass;

Queue::EventClass Event(int type) {
    Queue::EventClass e;
    e.type = type;
    return e;
}

TEST(MapEventQueue, AnEmptyQueueIsNotBusy) {
    Queue q;
    EXPECT_FALSE(q.HandleEvents(0.1f));
    EXPECT_EQ(q.GetCurrentEventType(), Queue::TYPE_NONE);
}

TEST(MapEventQueue, HeadKindsLeaveOrStayByTheirRules) {
    struct Row {
        int type;
        bool timed;
        bool busy;    // what the run reports
        bool leaves;  // removed by this run
    };
    const Row rows[] = {
        {Queue::TYPE_ENGINECYCLE, false, false, true},
        {Queue::TYPE_ENTERSHOP, false, true, true},
        {Queue::TYPE_GOBACKTOMAPSPELLSCREEN, false, true, true},
        {55, false, true, true},  // a value without a constant
        {Queue::TYPE_WAIT, false, true, false},
        {Queue::TYPE_PARTIESMOVETOTILE, false, true, false},
    };
    for (const Row& row : rows) {
        Queue q;
        q.AddEvent(Event(row.type));
        q.AddEvent(Event(Queue::TYPE_WAIT));
        EXPECT_EQ(q.HandleEvents(0.1f), row.busy) << row.type;
        EXPECT_EQ(q.CountEvents(), row.leaves ? 1 : 2) << row.type;
    }
}

TEST(MapEventQueue, ATimedPauseLeavesWhenItsTimeRunsOutAndOnlyTheHeadRuns) {
    Queue q;
    Queue::EventClass pause;
    pause.Wait(0.05f);
    q.AddEvent(pause);
    Queue::EventClass second;
    second.Wait(0.05f);
    q.AddEvent(second);

    EXPECT_TRUE(q.HandleEvents(0.03f));
    EXPECT_EQ(q.CountEvents(), 2);
    EXPECT_FLOAT_EQ(q.Events[1].time, 0.05f);  // the one behind waits untouched
    EXPECT_TRUE(q.HandleEvents(0.03f));
    EXPECT_EQ(q.CountEvents(), 1);
    EXPECT_TRUE(q.HandleEvents(1.0f));
    EXPECT_EQ(q.CountEvents(), 0);
}

}  // namespace

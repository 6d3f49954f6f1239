/*
 * Tests CByteQueue, a bounded first-in first-out queue of bytes. A put on a full queue and a take
 * from an empty one return false instead of waiting. The tests cover the limit of 8191 bytes,
 * order across many wraps, and one producer thread with one consumer thread.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "link/ByteQueue.h"

namespace {

TEST(ByteQueue, EmptyWhenNewAndAfterClear) {
    CByteQueue queue;
    std::uint8_t byte = 0x55;
    EXPECT_EQ(queue.GetSize(), 0);
    EXPECT_FALSE(queue.GetByte(&byte));
    ASSERT_TRUE(queue.PutByte(1));
    ASSERT_TRUE(queue.PutByte(2));
    queue.Clear();
    EXPECT_EQ(queue.GetSize(), 0);
    EXPECT_FALSE(queue.GetByte(&byte));
}

TEST(ByteQueue, HoldsAtMost8191BytesAndOneTakeMakesRoom) {
    CByteQueue queue;
    for (int i = 0; i < 8191; ++i) ASSERT_TRUE(queue.PutByte(static_cast<std::uint8_t>(i))) << i;
    EXPECT_FALSE(queue.PutByte(0xEE));
    EXPECT_EQ(queue.GetSize(), 8191);

    std::uint8_t byte = 0;
    // Taking the oldest byte, 0, frees exactly one slot, so the next put fits and the one after
    // fails again.
    ASSERT_TRUE(queue.GetByte(&byte));
    EXPECT_EQ(byte, 0);
    EXPECT_TRUE(queue.PutByte(0xEE));
    EXPECT_FALSE(queue.PutByte(0xEF));
    EXPECT_EQ(queue.GetSize(), 8191);
}

// Runs of different lengths carry both indexes across the end of the buffer
// many times; every byte comes out once, in order.
TEST(ByteQueue, WrapAroundKeepsOrder) {
    CByteQueue queue;
    std::uint32_t put = 0;
    std::uint32_t taken = 0;
    for (int run = 0; run < 40; ++run) {
        // The lengths stay within the limit: run 0 gives 1000, run 21 gives 1000 + 6993 = 7993,
        // and run 22 gives 1000 + 326 = 1326.
        const int length = 1000 + run * 333 % 7000;
        // The values cycle with a period of 251, so a byte out of place shows up as a mismatch.
        for (int i = 0; i < length; ++i) ASSERT_TRUE(queue.PutByte(static_cast<std::uint8_t>(put++ % 251)));
        EXPECT_EQ(queue.GetSize(), length);
        for (int i = 0; i < length; ++i) {
            std::uint8_t byte = 0;
            ASSERT_TRUE(queue.GetByte(&byte));
            ASSERT_EQ(byte, taken++ % 251);
        }
    }
    // Ensures that enough bytes went through for the indexes to wrap more than three times.
    EXPECT_GT(put, 3u * CByteQueue::kCapacity);
}

// One producer and one consumer thread, as the watch thread and the worker.
TEST(ByteQueue, ProducerAndConsumerThreadsKeepOrder) {
    CByteQueue queue;
    constexpr std::uint32_t kBytes = 300000;
    std::thread producer([&] {
        for (std::uint32_t i = 0; i < kBytes;) {
            // On a full queue the producer yields and retries the same `i`, so no value is
            // skipped.
            if (queue.PutByte(static_cast<std::uint8_t>(i % 253))) ++i;
            else std::this_thread::yield();
        }
    });
    std::uint32_t taken = 0;
    bool inOrder = true;
    while (taken < kBytes) {
        std::uint8_t byte = 0;
        if (!queue.GetByte(&byte)) {
            std::this_thread::yield();
            continue;
        }
        // The order is recorded rather than asserted, so the consumer keeps draining. Stopping
        // early would leave the producer spinning on a full queue and hang the join.
        inOrder = inOrder && byte == taken % 253;
        ++taken;
    }
    producer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(queue.GetSize(), 0);
}

}  // namespace

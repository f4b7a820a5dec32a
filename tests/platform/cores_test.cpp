#include "platform/cores.h"

#include <gtest/gtest.h>
#include <sched.h>

#include "platform/picture_io/picture_threads.h"

namespace stampora {
namespace {

// A cluster job or taskset gives a process fewer cores than the machine has;
// its work must not spread beyond them.
TEST(CoresTest, TheAffinityMaskBoundsTheCoresAndEachPicturesThreads) {
  cpu_set_t own;
  ASSERT_EQ(sched_getaffinity(0, sizeof own, &own), 0);
  EXPECT_EQ(UsableCores(), CPU_COUNT(&own));

  int first = 0;
  while (!CPU_ISSET(first, &own)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  const int cores = UsableCores();
  const int threads = ThreadsForPicture(Surface(2048, 2048));
  ASSERT_EQ(sched_setaffinity(0, sizeof own, &own), 0);
  EXPECT_EQ(cores, 1);
  EXPECT_EQ(threads, 1);
}

}  // namespace
}  // namespace stampora

/*
 * Checks the text form of generated GUIDs and that they stay distinct between threads and across a
 * fork. The format test runs each text through IsVersion4Text; the others only compare texts with
 * one another.
 */
#include "engine/platform/Guid.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <mutex>
#include <set>
#include <thread>
#include <vector>

using namespace engine;

namespace {

// "xxxxxxxx-xxxx-4xxx-Yxxx-xxxxxxxxxxxx" with lower-case hex digits, Y one of 8 9 a b.
bool IsVersion4Text(const std::string& id) {
  if (id.size() != 36) return false;
  for (size_t i = 0; i < id.size(); ++i) {
    const char c = id[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  // Index 14 opens the third group and holds the version. Index 19 opens the fourth, where the top
  // two bits are fixed to 10, leaving 8, 9, a or b.
  return id[14] == '4' && (id[19] == '8' || id[19] == '9' || id[19] == 'a' || id[19] == 'b');
}

}  // namespace

TEST(GuidTest, TextIsALowerCaseVersion4Guid) {
  std::set<char> variants;
  for (int i = 0; i < 500; ++i) {
    const std::string id = Guid::NewText();
    ASSERT_TRUE(IsVersion4Text(id)) << id;
    variants.insert(id[19]);
  }
  EXPECT_EQ(variants.size(), 4u);  // the variant keeps two random bits
}

TEST(GuidTest, GuidsFromManyThreadsAreAllDifferent) {
  std::mutex mutex;
  std::set<std::string> seen;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&] {
      // Ids are collected locally and the lock is taken once, so generation overlaps between
      // threads instead of being serialised by the mutex.
      std::vector<std::string> mine;
      for (int i = 0; i < 5000; ++i) mine.push_back(Guid::NewText());
      std::lock_guard lock(mutex);
      seen.insert(mine.begin(), mine.end());
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(seen.size(), 20000u);
}

TEST(GuidTest, AForkedProcessDoesNotRepeatItsParent) {
  Guid::NewText();  // the parent's generator is seeded before the fork
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string id = Guid::NewText();
    ssize_t ignored = write(pipeFds[1], id.data(), id.size());
    (void)ignored;
    _exit(0);
  }
  // With the parent's write end closed, read returns 0 instead of blocking if the child ends
  // without writing.
  close(pipeFds[1]);
  const std::string mine = Guid::NewText();
  char buffer[64] = {};
  const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
  close(pipeFds[0]);
  waitpid(child, nullptr, 0);
  ASSERT_EQ(n, 36);
  EXPECT_NE(std::string(buffer, 36), mine);
}

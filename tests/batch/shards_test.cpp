/*
 * Checks ShardPhotos, which gives the photo indices that shard number 1 up to the shard count
 * writes: read in order, the shards must cover the list once in list order with lengths at most
 * one apart, and photos whose outputs collide must share a shard.
 */
#include "batch/shards.h"

#include <gtest/gtest.h>

#include <set>

namespace stampora {
namespace {

// Photos 0.png up to count-1 under /in, all written to /out.
BatchInput Listed(int count) {
  BatchInput input;
  input.Folder = FolderOption::ToFolder;
  input.OutputDir = "/out";
  for (int i = 0; i < count; ++i) input.Photos.push_back("/in/" + std::to_string(i) + ".png");
  return input;
}

TEST(ShardsTest, TheShardsCutTheListIntoRunsOfNearlyEqualLength) {
  // Shard counts above the photo count, such as 8 for 7 photos, make some shards hold nothing.
  for (const int count : {1, 7, 20}) {
    for (const int shards : {1, 2, 3, 5, 8}) {
      const BatchInput input = Listed(count);
      std::vector<int> together;
      std::size_t shortest = input.Photos.size(), longest = 0;
      for (int shard = 1; shard <= shards; ++shard) {
        const std::vector<int> photos = ShardPhotos(input, shard, shards);
        together.insert(together.end(), photos.begin(), photos.end());
        shortest = std::min(shortest, photos.size());
        longest = std::max(longest, photos.size());
      }
      ASSERT_EQ(together.size(), input.Photos.size()) << count << " in " << shards;
      for (int i = 0; i < count; ++i) EXPECT_EQ(together[i], i);  // every photo once, in list order
      EXPECT_LE(longest - shortest, 1u) << count << " in " << shards;
    }
  }
}

TEST(ShardsTest, PhotosWhoseOutputsMeetStayInTheShardOfTheFirst) {
  BatchInput input = Listed(9);
  input.Photos[7] = "/elsewhere/1.png";  // writes /out/1.jpg as photo 1 does
  // Photo 7 takes photo 1's new name in the same output folder, so their outputs meet; photo 8's
  // path is where photo 3's output goes.
  input.NewNames = std::vector<std::string>(9);
  for (int i = 0; i < 9; ++i) (*input.NewNames)[i] = "n" + std::to_string(i) + ".png";
  (*input.NewNames)[7] = "n1.png";
  input.Photos[8] = "/out/n3.jpg";  // replaced by photo 3's output
  for (const int shards : {2, 3, 9}) {
    std::vector<int> shardOf(9, 0);
    for (int shard = 1; shard <= shards; ++shard)
      for (const int photo : ShardPhotos(input, shard, shards)) shardOf[photo] = shard;
    EXPECT_EQ(shardOf[7], shardOf[1]) << shards;
    EXPECT_EQ(shardOf[8], shardOf[3]) << shards;
    // No photo may be left out of every shard.
    EXPECT_EQ(std::set<int>(shardOf.begin(), shardOf.end()).count(0), 0u);
  }
}

}  // namespace
}  // namespace stampora

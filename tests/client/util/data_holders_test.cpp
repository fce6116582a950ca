/*
 * Looks assets up in a holder by key or by asset name, and prints byte arrays and joined lists as
 * text.
 */
#include "client/util/collection_extensions.h"
#include "client/util/custom_asset_holder.h"
#include "support/world_test.h"

namespace parlour {
namespace {

using DataHolders = WorldTest;

TEST_F(DataHolders, FindAssetsByKeyOrByName) {
  const auto bundle =
      OpenBundle("holder", {{"gold.txt", "1"}, {"set.asset.json", R"({"type": "CustomAssetHolder.AssetData",
    "assetList": [{"key": "a"}, {"key": "a", "asset": {"asset": "gold"}}]})"}});
  const auto holder = bundle->LoadAsset<CustomAssetHolder::AssetData>("set");
  // Two entries share the key "a", and the first wins.
  EXPECT_EQ(holder->GetAssetByKey("a"), holder->assetList[0].Get());
  holder->useAssetName = true;
  // Now the assets' own names count: "a" is none of them, and "gold" is the second entry's.
  EXPECT_EQ(holder->GetAssetByKey("a"), nullptr);
  EXPECT_EQ(holder->GetAssetByKey("gold"), holder->assetList[1].Get());
}

TEST_F(DataHolders, PrintTheirContent) {
  EXPECT_EQ(Lua(R"(local b = GameByteArray(); b.dataBuffer = "\1\10\255"; return b:ToString())").ToString(),
            "1 10 255 ");
  // A missing text keeps its place between the separators.
  EXPECT_EQ(CollectionExtensions::JoinToString(std::vector<OptionalText>{"a", std::nullopt, "b"}, ","), "a,,b");
}

}  // namespace
}  // namespace parlour

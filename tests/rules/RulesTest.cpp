/*
 * Checks the rules below the screen without running the engine: bird codes and their pictures,
 * hits on a piece, how far a piece can slide, and the reading of stage, move target and parrot
 * lists. Codes and slides are tried over their whole range, the slides against a plain
 * cell-by-cell count. The file tests build small property lists as text and pass them through the
 * same two steps, first the XML parser and then the reader of that list.
 */
#include "desktop/plist/PropertyListXml.h"
#include "rules/ParrotList.h"
#include "rules/SlideLimits.h"
#include "support/GameTest.h"

namespace {

using enum BlockShape;

TEST(BirdCodes, ThereAre148AndEachNamesItsPicture) {
    std::map<BlockShape, int> counts;
    // Starts and ends one beyond the codes 0 and 10000, so that a range too wide by one shows up
    // in the counts, which add up to 148.
    for (int code = -1; code <= 10001; ++code) {
        if (isBirdCode(code))
            ++counts[*blockShapeOf(code)];
    }
    const std::map<BlockShape, int> expected{
        {Square, 14},     {SquareBig, 12}, {Width, 20},   {WidthLong, 14},  {Height, 14},
        {HeightLong, 18}, {L, 9},          {LReverse, 9}, {LUpsideDown, 9}, {LUpsideDownReverse, 9},
        {Cross, 14},      {Zero, 5},       {Player, 1}};
    EXPECT_EQ(counts, expected);
    EXPECT_EQ(blockShapeOf(4806), LReverse);
    // Codes have gaps: 13 lies between valid ones but names no bird.
    EXPECT_EQ(blockShapeOf(13), std::nullopt);

    const std::pair<int, std::string> names[] = {
        {0, "square_a01"},    {10000, "square_a01m"},  {300, "square_d01m"},   {1200, "big_f01m"},
        {2005, "width_i01m"}, {4004, "height_L_i01m"}, {4001, "height_L_h01"}, {55, "L_g01"},
        {4805, "L_i01"},      {6006, "L_up_j01"},      {9801, "zero_e1"},      {99, "player_01"}};
    for (const auto& [code, name] : names)
        EXPECT_EQ(birdPictureName(code, BirdFrame::restPicture), "pic_bird_" + name + ".png");
}

TEST(BoardGeometry, APieceIsHitOnItsCellsAndTheirOuterEdgesOnly) {
    const struct {
        BlockShape shape;
        Vec2 point;
        bool hit;
    } cases[] = {
        {Width, {0, 0}, true},
        {Width, {180, 90}, true},
        {Width, {181, 45}, false},
        {L, {90, 90}, false},
        {L, {89, 90}, true},
        {L, {135, 135}, false},
        {LReverse, {45, 135}, false},
        {LUpsideDown, {135, 45}, false},
        {LUpsideDownReverse, {45, 45}, false},
        {LUpsideDownReverse, {135, 45}, true},
        {Cross, {90, 90}, false},
        {Cross, {225, 225}, false},
        {Cross, {1, 135}, true},
    };
    for (const auto& [shape, point, hit] : cases) {
        const Rect box{{}, {boxOf(shape).column * cellSize, boxOf(shape).row * cellSize}};
        EXPECT_EQ(hitsPiece(shape, box, point), hit) << typeNameOf(shape) << PrintToString(point);
    }
}

TEST(SlideLimitsTest, AgreeWithSlidingCellByCellForEveryShapePlaceAndObstacle) {
    std::vector<Cell> field;
    // Columns and rows count from 1, and the column runs fastest.
    for (int i = 0; i < fieldSize * fieldSize; ++i)
        field.push_back({1 + i % fieldSize, 1 + i / fieldSize});

    for (int index = 0; index < blockShapeCount; ++index) {
        const auto shape = static_cast<BlockShape>(index);
        for (const Cell obstacle : field) {
            // Holds the obstacle without the piece, which would otherwise stand in its own way
            // while steps() counts. The grid given to slideLimits has the piece marked as well.
            BoardGrid others;
            others.mark(BlockShape::Square, obstacle);
            for (const Cell anchor : field) {
                if (!others.fits(shape, anchor))
                    continue;
                const auto steps = [&](Cell direction) {
                    int count = 0;
                    // Looks one cell beyond the steps already counted and stops at the first place
                    // that does not fit, so a gap behind the obstacle is not counted. The field's
                    // edge ends the loop too.
                    while (others.fits(shape, anchor + direction * (count + 1)))
                        ++count;
                    return count;
                };
                BoardGrid grid = others;
                grid.mark(shape, anchor);
                // The first limit counts towards lower columns or rows, the second towards higher
                // ones.
                ASSERT_EQ(slideLimits(grid, shape, anchor, DragAxis::Horizontal),
                          (SlideLimits{steps({-1, 0}), steps({1, 0})}));
                ASSERT_EQ(slideLimits(grid, shape, anchor, DragAxis::Vertical),
                          (SlideLimits{steps({0, -1}), steps({0, 1})}));
            }
        }
    }
}

TEST(DataFiles, OtherKeysAreIgnoredWhateverTheyHold) {
    std::string entry = stageEntry("BLOCK_PLAYER", 2, 3);
    // The number is too large for a 32-bit int and the array is no number at all, so reading
    // succeeds only if values under unused keys are never converted.
    entry.insert(entry.find("<key>"), "<key>id</key><integer>9999999999</integer>"
                                      "<key>tags</key><array><true/></array>");
    EXPECT_EQ(parseStage(desktop::parsePropertyList(plistOf(entry), "f.plist")).at(0).anchor,
              (Cell{2, 3}));
}

TEST(DataFiles, EveryFaultIsNamedWithItsFileAndEntry) {
    using Check = std::function<void(const PropertyList&)>;
    // A std::function that returns void drops the reader's result, which lets readers with
    // different results share one table.
    const Check stage = parseStage;
    const std::string player = stageEntry("BLOCK_PLAYER", 1, 1);
    std::string parrots;
    for (int i = 0; i < parrotCount; ++i) {
        parrots += "<dict><key>getParrot</key><string/><key>height</key><string/><key>name</key>"
                   "<string/><key>type</key><integer>";
        // Entry 5 alone holds 4803, which is no bird code, so the message must name that entry and
        // not the first.
        parrots += i == 5 ? "4803</integer></dict>" : "0</integer></dict>";
    }

    // An entry that is absent is reported under the reader's own file name instead of f.plist. A
    // column of 2147483647 must count as outside, although adding a piece's width to it would
    // overflow an int, and a cross at column 6 would reach column 8.
    const std::tuple<Check, std::string, std::string> cases[] = {
        {stage, "<plist><array><dict>", "f.plist: malformed XML"},
        {stage, "<plist><dict/></plist>", "f.plist: not a property list"},
        {stage, plistOf(player + "<string/>"), "f.plist: entry 1: not a dictionary"},
        {stage, plistOf("<dict><key>type</key></dict>"), "f.plist: entry 0: keys and values"},
        {stage, plistOf("<dict><key>position_x</key><integer>1e3</integer></dict>"),
         "f.plist: entry 0: no integer \"position_x\""},
        {stage, plistOf(player + "<dict/>"), "f.plist: entry 1: no integer \"position_x\""},
        {stage, plistOf(stageEntry("BLOCK_CROSS", 6, 1)),
         "f.plist: entry 0: the piece lies outside"},
        {stage, plistOf(stageEntry("?", 2147483647, 1)),
         "f.plist: entry 0: the piece lies outside"},
        {stage, plistOf(player + stageEntry("BLOCK_SQUARE", 1, 2)),
         "f.plist: entry 1: the piece shares"},
        {parseMoveTargets, moveTargetsPlist(5, 69), "StageClearMoveCount.plist: entry 69: missing"},
        {parseParrotList, plistOf(""), "newParrotGetList.plist: entry 0: missing"},
        {parseParrotList, plistOf(parrots), "f.plist: entry 5: \"type\" 4803"},
    };
    for (const auto& [check, xml, message] : cases) {
        // Parsing happens inside the lambda, so faults in the XML itself are caught as well.
        const auto read = [&] { check(desktop::parsePropertyList(xml, "f.plist")); };
        EXPECT_THAT(read, ThrowsMessage<AssetError>(StartsWith(message)));
    }
}

} // namespace

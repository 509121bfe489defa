/*
 * Checks the shipped Messages and Dialog tables through their shared instances: how message rows
 * chain into conversations, and how a row is found and printed.
 */
#include "dialogue/tables/Dialog.h"
#include "dialogue/tables/Messages.h"
#include "support/WorldTest.h"

using testing::ElementsAre;
using testing::StartsWith;

using Tables = WorldTest;

TEST_F(Tables, MessagesChainIntoElevenConversations) {
    const Messages& table = Messages::Instance();
    // Starts with one counter at zero for the first conversation. Another is added only when a row
    // follows the closing one, so the last row leaves no trailing zero.
    std::vector<int> lengths{0};
    for (const MessagesRow& row : table.Rows) {
        ++lengths.back();
        if (!row._NextMessageID.empty())
            EXPECT_EQ(table.GetRow(row._NextMessageID), &row + 1);
        else if (&row != &table.Rows.back())
            lengths.push_back(0);
    }
    // The lengths add up to 162 rows, numbered from 0 to 161, which is why "162" in the next test
    // is one past the end.
    EXPECT_THAT(lengths, ElementsAre(13, 20, 13, 14, 15, 24, 11, 6, 7, 18, 21));
    EXPECT_EQ(std::ranges::count(table.Rows, true, &MessagesRow::_IsNell), 100);
}

TEST_F(Tables, RowsAreFoundByNameOrNumberAndReadAsText) {
    const Messages& table = Messages::Instance();
    EXPECT_EQ(table.GetGenRow("3")->ToString(), "{Text : What time do you finish} {IsNell : False} {ResponseTime : 2} "
                                                "{NextMessageID : ID_TEST_NELL_SOON} ");
    EXPECT_EQ(table.Rows[0].GetStringData("Sender") + table.Rows[0][4], "");
    EXPECT_EQ(Dialog::Instance().GetRow("MSG_TEST")->GetStringData("TextSpanish"), "(Spanish) This is a test.");

    // The second lookup runs only because the first yields null. If the first found a row, ||
    // would skip the second and its error would be missing below.
    EXPECT_FALSE(table.GetRow("ID_NOBODY") || table.GetRow("162"));
    EXPECT_THAT(TakeErrors(),
                ElementsAre("ID_NOBODY is not a member of the rowIds enumeration.", StartsWith("162 not found: ")));
}

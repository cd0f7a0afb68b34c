#include "ui/addon_list_model.h"
#include "ui/addon_list_view.h"

#include "gui_environment.h"

#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QSignalSpy>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace {

using testing_support::Captions;

// A list of addons "a000.pbo" and up, in a view, with some rows selected and one current.
class ListModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        testing_support::EnsureApplication();
        Model = new ui::AddonListModel(1252);
        View = std::make_unique<ui::AddonListView>(Model, nullptr);
        Model->setParent(View.get());
    }

    static std::string Name(int number, const char* extension = ".pbo")
    {
        std::string digits = std::to_string(number);
        return "a" + std::string(3 - digits.size(), '0') + digits + extension;
    }

    void Fill(int count)
    {
        Model->BeginUpdate();
        for (int i = 0; i < count; ++i)
            Model->Add(Name(i), 1);
        Model->EndUpdate();
    }

    void Select(const std::vector<std::string>& names, const std::string& current)
    {
        View->SelectNames(names);
        View->selectionModel()->setCurrentIndex(Model->index(Model->RowOf(current), 0), QItemSelectionModel::NoUpdate);
    }

    std::string Current() const
    {
        const QModelIndex current = View->currentIndex();
        return current.isValid() ? Model->NameAt(current.row()) : std::string("(none)");
    }

    ui::AddonListModel* Model = nullptr;
    std::unique_ptr<ui::AddonListView> View;
};

// Rows arrive and leave in place, whether at a few places (a signal per run of neighbours) or at
// many (one change of the layout): the selection and the current row follow their rows, with no
// reset and no help from the caller.
TEST_F(ListModelTest, RowsMoveInPlaceAndTheSelectionFollowsThem)
{
    struct Case {
        const char* Name;
        std::vector<int> Removed;  // rows
        std::vector<int> Arriving; // numbers of names "a<n>.pbx", between the rows
        int RunSignals;            // inserted and removed runs reported; 0 for a change of layout
    };
    const std::vector<Case> cases = {
        {"OneRowOut", {49}, {}, 1},
        {"NeighboursOutAsOneRun", {10, 11, 12, 13}, {}, 1},
        {"TwoRunsOutAndOneIn", {3, 4, 60}, {20}, 3},
        {"ManyScatteredOut", {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40}, {}, 0},
        {"ManyScatteredIn", {}, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Fill(80);
        Select({Name(0), Name(21), Name(50), Name(79)}, Name(21));
        QSignalSpy resets(Model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(Model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(Model, &QAbstractItemModel::rowsRemoved);

        std::vector<std::pair<std::string, std::uint64_t>> arrivals;
        for (const int number : c.Arriving)
            arrivals.emplace_back(Name(number, ".pbx"), 2);
        Model->RemoveRows(c.Removed);
        Model->InsertRows(std::move(arrivals));

        EXPECT_EQ(resets.count(), 0);
        EXPECT_EQ(inserted.count() + removed.count(), c.RunSignals);
        EXPECT_EQ(Model->rowCount(), 80 - static_cast<int>(c.Removed.size()) + static_cast<int>(c.Arriving.size()));
        std::vector<std::string> stillSelected;
        for (const int number : {0, 21, 50, 79}) {
            if (std::find(c.Removed.begin(), c.Removed.end(), number) == c.Removed.end())
                stillSelected.push_back(Name(number));
        }
        EXPECT_EQ(View->SelectedNames(), stillSelected);
        EXPECT_EQ(Current(), Name(21));
        // Every row in caption order, each arrival among them.
        for (const int number : c.Arriving)
            EXPECT_GE(Model->RowOf(Name(number, ".pbx")), 0) << number;
        const QStringList captions = Captions(*View);
        EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end()));
    }
}

// A filter narrows the rows the view sees; the shown rows keep their selection through it, and
// rows that arrive meanwhile are shown or kept aside by the same filter.
TEST_F(ListModelTest, FilterShowsSomeRowsAndKeepsTheSelectionOfTheShownOnes)
{
    Fill(10);
    Select({Name(1), Name(2), Name(5)}, Name(5));
    const auto endsInOddDigit = [](const ui::AddonListModel::Row& row) { return (row.Name[3] - '0') % 2 == 1; };

    Model->SetFilter(endsInOddDigit);
    EXPECT_EQ(Captions(*View), (QStringList{"a001.pbo", "a003.pbo", "a005.pbo", "a007.pbo", "a009.pbo"}));
    EXPECT_EQ(Model->TotalCount(), 10u);
    EXPECT_EQ(View->SelectedNames(), (std::vector<std::string>{Name(1), Name(5)}));
    EXPECT_EQ(Current(), Name(5));
    EXPECT_EQ(Model->RowOf(Name(2)), -1);

    Model->InsertRows({{Name(11, ".pbx"), 0}, {Name(12, ".pbx"), 0}});
    Model->RemoveRows({0});
    EXPECT_EQ(Captions(*View), (QStringList{"a003.pbo", "a005.pbo", "a007.pbo", "a009.pbo", "a011.pbx"}));
    // What a configuration or a comment lookup takes: every name, in caption order.
    const auto all = Model->AllNames();
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.end()),
              (std::vector<std::string>{Name(0), Name(2), Name(3), Name(4), Name(5), Name(6), Name(7), Name(8),
                                        Name(9), Name(11, ".pbx"), Name(12, ".pbx")}));

    Model->SetFilter({});
    EXPECT_EQ(Model->rowCount(), 11);
    EXPECT_FALSE(Model->Filtered());
    EXPECT_EQ(View->SelectedNames(), std::vector<std::string>{Name(5)});
    EXPECT_EQ(Current(), Name(5));
}

} // namespace

#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/JsonFields.h"

namespace Drovik {

/// A configuration table the spreadsheet import can fill: its data file, what a row of each
/// of its lists looks like, and how to check that a filled table still reads as the game reads
/// it. The importer works on the table's JSON tree; the typed table only describes and checks.
struct SheetTable {
    using Tree = nlohmann::ordered_json;
    /// Names of an enumeration's members, in value order from 0.
    using EnumNames = std::vector<std::string>;
    using Enums = std::vector<std::pair<std::string, EnumNames>>;

    /// One list member of the table that rows can fill.
    struct List {
        std::string member;
        /// A default-constructed row as it is written: member names in declared order, and by
        /// their kind of value what a cell converts to.
        Tree defaultRow;
        /// Row members that are enumerations: written as numbers, named in the sheet.
        Enums enums;

        const EnumNames* EnumOf(const std::string& field) const {
            for (const auto& [name, names] : enums)
                if (name == field) return &names;
            return nullptr;
        }
    };

    /// A sheet: rows of cell texts, header rows included.
    using Rows = std::vector<std::vector<std::string>>;

    /// The command's name for it ("waves").
    std::string name;
    /// Under the data folder ("config/waves.json").
    std::string file;
    std::vector<List> lists;
    /// For a table whose sheet is read by position rather than by headers: the lists one sheet
    /// fills together, and what rebuilds them in the table tree from the whole sheet (the
    /// failure's message, or empty). Empty lists and no layout for a table read by headers.
    std::vector<std::string> laidOutLists;
    std::function<std::string(const Rows& rows, Tree& table)> layout;
    /// Reads a table tree into the typed table: the failure's message, or empty when it reads.
    std::function<std::string(const Tree& table)> check;
    /// The table's member holding its sheet's address, read when the command is given none.
    std::string sheetMember = "docURL";

    /// The member `member` of `table`, a JSON pointer ("/a/b") reaching into nested members;
    /// nullptr when there is none. Laid-out lists and the sheet's member are named so.
    static const Tree* Member(const Tree& table, const std::string& member) {
        if (!member.starts_with('/')) {
            const auto it = table.is_object() ? table.find(member) : table.end();
            return it != table.end() ? &*it : nullptr;
        }
        try {
            const Tree::json_pointer pointer(member);
            return table.contains(pointer) ? &table.at(pointer) : nullptr;
        } catch (const std::exception&) {
            return nullptr;
        }
    }

    /// The description of the list `member`; nullptr when it has none.
    const List* ListOf(const std::string& member) const {
        for (const List& list : lists)
            if (list.member == member) return &list;
        return nullptr;
    }

    /// The table `Table`, with no list described yet.
    template <class Table>
    static SheetTable Of(std::string name, std::string file) {
        SheetTable table;
        table.name = std::move(name);
        table.file = std::move(file);
        table.check = [](const Tree& tree) -> std::string {
            try {
                Table typed;
                JsonFields::FromTree(tree, typed);
                return "";
            } catch (const std::exception& e) {
                return e.what();
            }
        };
        return table;
    }

    /// Fills `members` of the table `Table` from one sheet by `Load` (`Table::LoadFromGoogleDoc`),
    /// which sees the table as it stands, and `Table::Refactor` after it where the table has one.
    template <class Table, auto Load = &Table::LoadFromGoogleDoc>
    SheetTable&& LaidOut(std::vector<std::string> members) && {
        laidOutLists = members;
        layout = [members = std::move(members)](const Rows& rows, Tree& tree) -> std::string {
            Table typed;
            try {
                JsonFields::FromTree(tree, typed);
            } catch (const std::exception& e) {
                return std::string("the table does not read: ") + e.what();
            }
            if (std::string failure = (typed.*Load)(rows); !failure.empty()) return failure;
            if constexpr (requires { typed.Refactor(); }) typed.Refactor();
            Tree written;
            JsonFields::ToTree(written, typed);
            for (const std::string& member : members) tree[member] = written[member];
            return "";
        };
        return std::move(*this);
    }

    /// The sheet's address is the table's `member` rather than its `docURL`.
    SheetTable&& FromSheet(std::string member) && {
        sheetMember = std::move(member);
        return std::move(*this);
    }

    /// Describes the list `member`, whose rows are `Row`s.
    template <class Row>
    SheetTable&& With(std::string member, Enums rowEnums = {}) && {
        List list{std::move(member), Tree(), std::move(rowEnums)};
        JsonFields::ToTree(list.defaultRow, Row{});
        lists.push_back(std::move(list));
        return std::move(*this);
    }
};

}  // namespace Drovik

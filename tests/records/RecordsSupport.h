// SPDX-FileCopyrightText: 2026 Radiksa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the records tests share: finished tests and their journal rows, a temporary folder,
// whole files.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drill/DrillState.h"
#include "drill/Results.h"
#include "drill/TestRecord.h"
#include "records/Journal.h"

// A test of `kind` finished with these answers (missing ones right), the
// attempts given per position (1 when missing), after ShowResults.
inline drill::DrillState FinishedState(int kind, const std::vector<std::string>& answers = {},
                                       const std::vector<int>& attempts = {}) {
    drill::DrillState s;
    s.TestKind = kind;
    s.ProblemNo = 11;
    for (int p = 1; p <= drill::kPositions; ++p) {
        const auto i = static_cast<std::size_t>(p - 1);
        s.ShownNumbers[p] = kind == 3 ? "101" : std::to_string(10 + p);
        s.SecondOperands[p] = "11";
        s.ExpectedAnswers[p] = "e" + std::to_string(p);
        s.GivenAnswers[p] = i < answers.size() ? answers[i] : s.ExpectedAnswers[p];
        s.Attempts[p] = i < attempts.size() ? attempts[i] : 1;
    }
    s.Attempts[11] = 1;
    drill::ShowResults(s);
    return s;
}

// The record of such a test, in control mode.
inline drill::TestRecord FinishedRecord(int kind, const std::vector<std::string>& answers = {},
                                        const std::vector<int>& attempts = {}) {
    return drill::FinishedTest(FinishedState(kind, answers, attempts), drill::Mode::kControl, 0, 0);
}

// The rows of one finished test of pupil "ona", told apart by their `time`.
inline std::vector<records::JournalRow> TestRows(const std::string& time, const std::vector<std::string>& answers = {},
                                                 int kind = 1) {
    std::vector<records::JournalRow> rows = records::JournalRows(FinishedRecord(kind, answers), "ona");
    for (records::JournalRow& row : rows) row.time = time;
    return rows;
}

// A fresh folder, on /dev/shm when there is one (syncing there costs nothing).
class TempDir {
public:
    TempDir() {
        const std::string base =
            access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
        std::string pattern = base + "/radiksa-records-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp in " << base;
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::string bytes(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

inline void WriteWhole(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A parsed record holds exactly what the row says, column by column.
inline void ExpectRecordIs(const std::vector<std::string>& record, const records::JournalRow& row) {
    ASSERT_EQ(record.size(), 11u);
    EXPECT_EQ(record[0], row.time);
    EXPECT_EQ(record[1], row.login);
    EXPECT_EQ(record[2], std::to_string(row.test));
    EXPECT_EQ(record[3], row.mode);
    EXPECT_EQ(record[4], std::to_string(row.position));
    EXPECT_EQ(record[5], row.problem);
    EXPECT_EQ(record[6], row.givenAnswer);
    EXPECT_EQ(record[7], row.expectedAnswer);
    EXPECT_EQ(record[8], row.right ? (*row.right ? "gerai" : "klaida") : "");
    EXPECT_EQ(record[9], std::to_string(row.attempts));
    EXPECT_EQ(record[10], row.grade ? std::to_string(*row.grade) : "");
}

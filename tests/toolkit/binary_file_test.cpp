// Reading files as bytes: every byte value, and failures as empty results.
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "toolkit/binary_file.h"

namespace toolkit_test {
namespace {

TEST(ToolkitBinaryFile, LengthAndBytesOfAFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::string bytes;
    // 700 bytes are two full runs of 0 to 255 and then 0 to 187, so zero bytes and line ends lie
    // in the middle of the data.
    for (int i = 0; i < 700; ++i) {
        bytes.push_back(static_cast<char>(i % 256));
    }
    const std::string path = folder.filePath("M1234567.890").toStdString();
    // The unnamed stream closes at the end of the statement, so the bytes are on disk before the
    // length is asked.
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(toolkit::FileLength(path), 700);
    EXPECT_EQ(toolkit::ReadFileBytes(path), bytes);

    const std::string empty = folder.filePath("empty").toStdString();
    std::ofstream{empty};
    EXPECT_EQ(toolkit::FileLength(empty), 0);
    // An empty file is a success: the result holds a value, an empty string, unlike the failures
    // below.
    EXPECT_EQ(toolkit::ReadFileBytes(empty), std::string());
}

TEST(ToolkitBinaryFile, WhatCannotBeReadGivesNothing) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const std::string& path :
         {folder.filePath("missing").toStdString(), folder.path().toStdString(), std::string()}) {
        EXPECT_FALSE(toolkit::FileLength(path).has_value()) << path;
        EXPECT_FALSE(toolkit::ReadFileBytes(path).has_value()) << path;
    }
}

}  // namespace
}  // namespace toolkit_test

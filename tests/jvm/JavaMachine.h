#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

namespace quorrix::test {

/// A fixture with a real virtual machine inside this process, under -Xcheck:jni. That option only prints its findings,
/// so whatever the machine prints fails the test. A process can have one machine, once.
class JavaMachine : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs a static method without parameters of a class in com.zarvell.checks.
    /// Answers its text, if it has one. An exception fails the test.
    std::string run(const std::string& type, const char* method);

    JNIEnv* env = nullptr;

private:
    JavaVM* vm_ = nullptr;
};

}  // namespace quorrix::test

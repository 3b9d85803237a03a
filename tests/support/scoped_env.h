// An environment variable set (or unset) for one test and put back as it was when that is done.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class ScopedEnv {
public:
    // Sets `name` to `value`; with no value, unsets it.
    explicit ScopedEnv(const char* name, const std::optional<std::string>& value = std::nullopt) : name_(name) {
        if (const char* was = std::getenv(name)) saved_ = was;
        Put(value);
    }
    ~ScopedEnv() { Put(saved_); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void Put(const std::optional<std::string>& value) const {
        if (value)
            ::setenv(name_.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }

    std::string name_;
    std::optional<std::string> saved_;
};

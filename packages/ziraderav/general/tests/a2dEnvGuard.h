// Sets or removes environment variables for a test and puts back the values they
// had when the guard dies.
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

class a2dEnvGuard
{
public:
    a2dEnvGuard() = default;
    a2dEnvGuard(const a2dEnvGuard&) = delete;
    a2dEnvGuard& operator=(const a2dEnvGuard&) = delete;
    ~a2dEnvGuard()
    {
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
        {
            if (it->existed)
                setenv(it->name.c_str(), it->value.c_str(), 1);
            else
                unsetenv(it->name.c_str());
        }
    }

    void Set(const std::string& name, const std::string& value)
    {
        Remember(name);
        setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name)
    {
        Remember(name);
        unsetenv(name.c_str());
    }

private:
    struct Saved
    {
        std::string name;
        std::string value;
        bool existed;
    };
    void Remember(const std::string& name)
    {
        const char* old = std::getenv(name.c_str());
        m_saved.push_back(Saved{ name, old ? old : "", old != nullptr });
    }
    std::vector<Saved> m_saved;
};

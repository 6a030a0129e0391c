#pragma once
// What the game adds to the run report: a world service where components put their own
// figures ("score", "stars"...). The report asks every contributor at the moment it is written,
// so the figures are those of the end of the run.
//   auto id = world.service<motor::ReportFields>().add([this](nlohmann::json& r) { r["score"] = 3; });
//   world.service<motor::ReportFields>().remove(id);   // when the component goes away
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace motor {

class ReportFields {
public:
    using Contributor = std::function<void(nlohmann::json& report)>;
    using Id = std::uint32_t;

    Id add(Contributor contributor) {
        m_contributors.emplace_back(++m_nextId, std::move(contributor));
        return m_nextId;
    }
    void remove(Id id) {
        std::erase_if(m_contributors, [id](const auto& c) { return c.first == id; });
    }
    // Each contributor in the order added; a later one may overwrite an earlier one's key.
    void contribute(nlohmann::json& report) const {
        for (const auto& [id, fn] : m_contributors)
            if (fn) fn(report);
    }
    std::size_t size() const { return m_contributors.size(); }

private:
    std::vector<std::pair<Id, Contributor>> m_contributors;
    Id m_nextId = 0;
};

}  // namespace motor

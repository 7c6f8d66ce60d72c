#include "geo/TopologyReader.h"

#include <utility>

namespace quelvo::geo {

namespace {

using Json = nlohmann::json;

class TopologySax final : public nlohmann::json_sax<Json> {
public:
    explicit TopologySax(TopologyText& out) : out_(out) {}

    bool null() override { return scalar(nullptr); }
    bool boolean(bool value) override { return scalar(value); }
    bool number_integer(number_integer_t value) override {
        return number(static_cast<double>(value), value);
    }
    bool number_unsigned(number_unsigned_t value) override {
        return number(static_cast<double>(value), value);
    }
    bool number_float(number_float_t value, const string_t&) override {
        return number(value, value);
    }
    bool string(string_t& value) override { return scalar(std::move(value)); }
    bool binary(binary_t&) override { return true; } // never in JSON text

    bool key(string_t& name) override {
        if (arcDepth_ == 0) {
            key_ = std::move(name);
        }
        return true;
    }

    bool start_object(std::size_t) override {
        if (arcDepth_ > 0) {
            misshapen();
            ++arcDepth_;
            return true;
        }
        if (tree_.empty() && !rootStarted_) {
            rootStarted_ = true;
            out_.members = Json::object();
            tree_.push_back(&out_.members);
            return true;
        }
        tree_.push_back(add(Json::object()));
        return true;
    }

    bool end_object() override {
        if (arcDepth_ > 0) {
            --arcDepth_;
        } else {
            tree_.pop_back();
        }
        return true;
    }

    bool start_array(std::size_t) override {
        if (arcDepth_ > 0) {
            openArcArray();
            return true;
        }
        if (!rootStarted_) {
            return notAnObject();
        }
        if (tree_.size() == 1 && key_ == "arcs") {
            out_.arcsRead = true;
            out_.arcs.clear();
            out_.members.erase("arcs");
            arcDepth_ = 1;
            return true;
        }
        tree_.push_back(add(Json::array()));
        return true;
    }

    bool end_array() override {
        if (arcDepth_ > 0) {
            closeArcArray();
        } else {
            tree_.pop_back();
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&,
                     const nlohmann::detail::exception& e) override {
        // What follows the library's bracketed error id says where and what.
        const std::string_view what = e.what();
        const auto idEnd = what.find("] ");
        out_.syntaxError = idEnd == std::string_view::npos ? what : what.substr(idEnd + 2);
        return false;
    }

private:
    // Depths inside the arcs: 1 the list of arcs, 2 an arc, 3 a position; deeper only inside
    // something misshapen, which is skipped.
    static constexpr int inArcList = 1;
    static constexpr int inArc = 2;
    static constexpr int inPosition = 3;

    Json* add(Json value) {
        Json& parent = *tree_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }

    template <typename Value> bool scalar(Value&& value) {
        if (arcDepth_ > 0) {
            misshapen();
            return true;
        }
        if (!rootStarted_) {
            return notAnObject();
        }
        add(Json(std::forward<Value>(value)));
        return true;
    }

    template <typename Value> bool number(double coordinate, Value value) {
        if (arcDepth_ == 0) {
            return scalar(value);
        }
        if (arcDepth_ != inPosition || !out_.arcsError.empty()) {
            misshapen();
            return true;
        }
        // A third coordinate and beyond (elevation, say) is no concern of the map.
        if (positionSize_ == 0) {
            out_.arcs.back().points.push_back(LatLon{0, coordinate});
        } else if (positionSize_ == 1) {
            out_.arcs.back().points.back().lat = coordinate;
        }
        ++positionSize_;
        return true;
    }

    void openArcArray() {
        if (arcDepth_ == inArcList && out_.arcsError.empty()) {
            out_.arcs.emplace_back();
        } else if (arcDepth_ == inArc && out_.arcsError.empty()) {
            positionSize_ = 0;
        } else {
            misshapen();
        }
        ++arcDepth_;
    }

    void closeArcArray() {
        --arcDepth_;
        if (!out_.arcsError.empty()) {
            return;
        }
        if (arcDepth_ == inArc && positionSize_ < 2) {
            fail("arcs[][]");
        } else if (arcDepth_ == inArcList && out_.arcs.back().points.empty()) {
            fail("arcs[] (empty)");
        }
    }

    // Something other than a list of number pairs where the arcs are.
    void misshapen() {
        if (arcDepth_ == inArcList) {
            fail("arcs[]");
        } else {
            fail("arcs[][]");
        }
    }

    void fail(const char* what) {
        if (out_.arcsError.empty()) {
            out_.arcsError = what;
            out_.arcs.clear();
        }
    }

    bool notAnObject() {
        out_.syntaxError = "not a JSON object";
        return false;
    }

    TopologyText& out_;
    std::vector<Json*> tree_; // the open objects and arrays outside the arcs, innermost last
    std::string key_;         // the member the next value belongs to
    bool rootStarted_ = false;
    int arcDepth_ = 0; // 0 outside the arcs
    int positionSize_ = 0;
};

} // namespace

TopologyText ReadTopology(std::string_view text) {
    TopologyText out;
    TopologySax sax(out);
    if (Json::sax_parse(text.begin(), text.end(), &sax)) {
        return out;
    }
    TopologyText failed;
    failed.syntaxError = out.syntaxError.empty() ? "not JSON" : out.syntaxError;
    return failed;
}

} // namespace quelvo::geo

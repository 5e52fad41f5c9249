#pragma once
// The commands of zelto-cli. Each returns the process exit status.

#include <ostream>
#include <span>
#include <string_view>

namespace zelto::cli {

// zelto-cli keys [options] TOKEN...
int run_keys(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// zelto-cli flows [--rate P] [--decimals N] [--us-dates] [--all-rates] FILE|-
int run_flows(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// zelto-cli complex [options] TOKEN...
int run_complex(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// zelto-cli print [--heading TEXT] [--sorted] [--lang CODE] [--us-dates]
//                 [--separators GD] [--rate P] FILE|-
int run_print(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// zelto-cli plan [--rate R] [--lang CODE] [--separators GD] [--decimals N]
//                [--us-dates] [--json | --csv] FILE|-
int run_plan(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// zelto-cli loan --amount A --rate R --payments N --every PERIOD --start DATE
//                [--first DATE] [--balloon B] [--us-dates]
int run_loan(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// zelto-cli tvm [--n N] [--i I] [--pv PV] [--pmt PMT] [--fv FV] [--py P] [--cy C]
//               [--begin] --solve n|i|pv|pmt|fv [--amortize K|FIRST-LAST] [--json]
//               [--lang CODE]
int run_tvm(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

// zelto-cli dates DATE [--to DATE | --add DAYS] [--us-dates] [--json] [--lang CODE]
int run_dates(std::span<const std::string_view> args, std::ostream& out, std::ostream& err);

} // namespace zelto::cli

# shellcheck shell=bash
# The gate's helpers, sourced by .ci/run: running a command quietly with its evidence kept,
# comparing texts, PATHs without some tools, another user, lintian, and the gate's facts read
# from their homes (the packages from .ci/packages, the presets from CMakePresets.json).
# shellcheck disable=SC2154 # $current, $work and $top are .ci/run's

# shellcheck disable=SC2034 # .ci/run's steps use it
as_root=()
if ((EUID != 0)) && command -v sudo >/dev/null; then
    as_root=(sudo)
fi
fail() { echo "ci: step \"$current\" failed: $*" >&2; exit 1; }
# quiet LOG COMMAND...: runs it with its output kept in LOG, and shows the end of that on failure.
quiet() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 || {
        local status=$?
        echo "ci: this failed (exit $status): $*; the end of its output:" >&2
        tail -n 60 "$log" >&2
        return "$status"
    }
}
# ctest_skipping_none LOG COMMAND...: like quiet, for a command that runs CTest: it must run
# tests, and skip none. A failure shows the failed tests' own output too, which the end of the
# log may not reach.
ctest_skipping_none() {
    quiet "$@" || {
        local status=$?
        echo "ci: what the failed tests said:" >&2
        # awk stops at 300 lines itself: a head would end the pipe early, and the gate would
        # blame head.
        awk '/^ *[0-9]+\/[0-9]+ Test +#/ { show = /\*\*\*/ } /^ *Start +[0-9]+:/ { next }
            show && shown++ < 300' "$1" >&2
        return "$status"
    }
    if grep -q -e 'did not run' -e 'No tests were found' "$1"; then
        sed -n '/did not run/,$p' "$1" >&2
        fail "tests were skipped or none ran: $*"
    fi
}
# same_text WHAT EXPECTED ACTUAL: the two files are the same, or their diff is shown.
same_text() {
    diff -u --label "expected $1" --label "actual $1" "$2" "$3" >&2 || fail "$1 differs"
}
version() { dpkg-parsechangelog -l packaging/changelog -SVersion; }
# path_without DIR NAME...: makes DIR a folder of links to every command but those named (shell
# patterns), for a PATH as on a machine that lacks them. DIR is in $tools, a plain path: CMake's
# Makefiles cannot run a make or a compiler whose path has an apostrophe, as the gate's has.
path_without() {
    local dir=$1 tool name
    shift
    mkdir "$dir"
    for tool in /usr/bin/* /bin/*; do
        for name in "$@"; do
            # shellcheck disable=SC2053 # a pattern, on purpose
            [[ ${tool##*/} == $name ]] && continue 2
        done
        [[ -e $dir/${tool##*/} ]] || ln -s "$tool" "$dir/${tool##*/}"
    done
}
# as_user COMMAND...: runs it as a user without root: nobody, where the gate itself runs as root.
as_user() {
    if ((EUID == 0)); then
        runuser -u nobody -- env HOME="$work/user" "$@"
    else
        env HOME="$work/user" "$@"
    fi
}
lintian_clean() { # lintian_clean PACKAGE...: no error or warning, and no override that does not apply
    local status=0
    lintian -I --fail-on error,warning "$@" >"$work/lintian-said" 2>&1 || status=$?
    # Its note that it runs as root is dropped: the gate does, and lintian only reads.
    grep -v 'running with root privileges is not recommended' "$work/lintian-said" >"$work/lintian" || true
    cat "$work/lintian"
    ((status == 0)) || fail "lintian failed (exit $status) on $*; its findings are above"
    ! grep -E 'unused-override|mismatched-override' "$work/lintian" || fail "lintian: an override does not apply"
}
allowed_cpus() { # the CPUs this process may run on, from its affinity list ("0-2,5" is 0 1 2 5)
    local list range ranges cpu cpus=()
    list=$(sed -n 's/^Cpus_allowed_list:[[:space:]]*//p' "/proc/$BASHPID/status")
    IFS=, read -ra ranges <<<"$list"
    for range in "${ranges[@]}"; do
        for ((cpu = ${range%-*}; cpu <= ${range#*-}; cpu++)); do
            cpus+=("$cpu")
        done
    done
    echo "${cpus[*]}"
}
# The Debian release this machine runs, as .ci/packages names it: its number, or for testing and
# unstable, which have none, the codename. Unstable's os-release gives the codename of testing,
# so unstable is known by apt's reading it (as sid), and a release that names nothing is taken
# for the newest.
debian_release() {
    local id codename
    id=$(. /etc/os-release && echo "${VERSION_ID:-}")
    codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    if [[ -n $id ]]; then
        echo "$id"
    elif [[ -z $codename || -n $(debian_mirror 'unstable|sid') ]]; then
        echo sid
    else
        echo "$codename"
    fi
}
# debian_mirror [SUITES]: the archive that this machine's apt reads its own Debian release from,
# or the suites SUITES (a pattern): by its codename, and for a release without a number by
# testing, unstable or sid too.
debian_mirror() {
    local suites=${1:-} file
    if [[ -z $suites ]]; then
        suites=$(. /etc/os-release && echo "$VERSION_CODENAME")
        [[ -n $(. /etc/os-release && echo "${VERSION_ID:-}") ]] || suites+="|testing|unstable|sid"
    fi
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        case $file in
            *.sources) awk -v c="^($suites)\$" '/^URIs:/ { u = $2 } /^Suites:/ { for (i = 2; i <= NF; i++) if ($i ~ c) print u } /^$/ { u = "" }' "$file" ;;
            *) awk -v c="^($suites)\$" '$1 == "deb" { for (i = 2; i < NF; i++) if ($i ~ /:\/\//) { if ($(i + 1) ~ c) print $i; break } }' "$file" ;;
        esac
    done | awk 'NR == 1' # read to the end: an early exit would fail the loop by SIGPIPE
}
# packages_for RELEASE [NAME...]: the packages that .ci/packages lists for Debian RELEASE, one a
# line, each once: of every line, or of the lines of those NAMEs (NAME and NAME@RELEASE; a
# NAME@N names that line alone). The lines of what a release lacks (lacks@RELEASE) name none.
packages_for() { # fails where the list cannot be read or names nothing asked for
    local release=$1 line name wanted
    shift
    [[ -r $top/.ci/packages ]] || return 1
    # shellcheck disable=SC2086 # a line's packages, split at its spaces
    while IFS= read -r line; do
        line=${line%%#*}
        [[ $line == *:* ]] || continue
        name=${line%%:*}
        [[ $name != lacks@* ]] || continue
        if (($#)); then
            for wanted; do
                if [[ $name == "$wanted" || $name == "$wanted@$release" ]]; then
                    printf '%s\n' ${line#*:}
                fi
            done
        elif [[ $name != *@* || $name == *"@$release" ]]; then
            printf '%s\n' ${line#*:}
        fi
    done <"$top/.ci/packages" | awk 'NF && !seen[$0]++ { print; found = 1 } END { exit !found }'
}
# lacked RELEASE [NAME...]: of the packages of those NAMEs (of every line, without a NAME), those
# that .ci/packages says Debian RELEASE's archive lacks (lacks@RELEASE), a line each, with the
# reason it gives there: "PACKAGE (REASON)".
lacked() {
    local release=$1 needed line why package
    shift
    needed=$(packages_for "$release" "$@") || return 0
    while IFS= read -r line; do
        [[ $line == "lacks@$release:"* ]] || continue
        why=
        [[ $line != *#* ]] || why=${line#*# }
        line=${line%%#*}
        for package in ${line#*:}; do
            if grep -qxF "$package" <<<"$needed"; then
                echo "$package${why:+ ($why)}"
            fi
        done
    done <"$top/.ci/packages"
}
# leaves_out RELEASE WHAT NAME...: true, having said what it leaves out and why, where Debian
# RELEASE's archive lacks a package of those NAMEs.
leaves_out() {
    local release=$1 what=$2 lacking joined
    shift 2
    lacking=$(lacked "$release" "$@")
    [[ -n $lacking ]] || return 1
    mapfile -t lacking <<<"$lacking"
    printf -v joined '%s, ' "${lacking[@]}"
    echo "ci: left out: $what, since the archive of Debian $release lacks ${joined%, }"
}
# installed PACKAGE: it is installed, or, for a virtual package, one that provides it.
installed() {
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null) == installed ]] && return
    dpkg-query -W -f='${db:Status-Status} ${Provides}\n' 2>/dev/null |
        awk -v p="$1" '$1 == "installed" { for (i = 2; i <= NF; i++) { sub(/,$/, "", $i); if ($i == p) found = 1 } }
            END { exit !found }'
}
# apt-get's options for every call of the gate's: it waits a while for dpkg's lock, which another
# apt (a second gate, unattended-upgrades) may hold, rather than failing at once.
apt_options=(-o DPkg::Lock::Timeout=600)
# apt_get ARGUMENT...: apt-get as root, without questions.
apt_get() {
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" "$@"
}
# The workflow presets, as CMake reads them from CMakePresets.json (those whose condition holds
# here), in the file's order.
workflow_presets() { # fails where CMake cannot list them, or lists none
    local listed
    listed=$(cmake --workflow --list-presets) || return 1
    sed -n 's/^  "\([^"]*\)".*/\1/p' <<<"$listed" | grep .
}

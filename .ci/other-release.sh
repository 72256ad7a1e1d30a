# shellcheck shell=bash
# The gate's step other_release, sourced by .ci/run, with what only it uses: a minimal root of
# the other supported Debian release, the commands run in it, and its clean-up (end_other,
# which .ci/run's clean-up calls too).
# shellcheck disable=SC2154 # $release, $work, $tools, $other and $other_mounts are .ci/run's

other_release() {
    # The supported Debian release this machine does not run (13 beside 12, 12 beside 13, and
    # beside testing or unstable the newest, 13), in a minimal root made afresh from the
    # archive this machine's apt reads: there, as a newcomer would, the README's build and
    # run, its apt-get line (as root, which needs no sudo) and its test command; then every
    # preset's workflow, lintian on the packages, and distcheck as a user without root.
    # debootstrap cannot take a path with a space, so the root is in $tools, a plain path; the
    # clean-up unmounts and removes it.
    local codename other_version mirror readme preset deb listed presets=() packages=()
    case $release in
        12) codename=trixie other_version=13 ;;
        13) codename=bookworm other_version=12 ;;
        forky | sid) codename=trixie other_version=13 ;;
        *) fail "this machine runs Debian '$release'; the gate knows the other release of Debian 12, 13, forky (testing) and sid (unstable) only" ;;
    esac
    mirror=$(debian_mirror)
    [[ -n $mirror ]] || fail "no Debian archive for Debian $release in this machine's apt sources"
    other=$tools/$codename
    echo "making a minimal Debian $other_version ($codename) root from $mirror, in $other"
    quiet "$work/other-debootstrap" debootstrap --variant=minbase --include=git,ca-certificates "$codename" "$other" "$mirror"
    local dir
    for dir in proc dev dev/pts dev/shm; do
        mkdir -p "$other/$dir"
        mount --bind "/$dir" "$other/$dir"
        other_mounts+=("$other/$dir")
    done
    cp /etc/resolv.conf "$other/etc/resolv.conf"
    git clone -q "$work/src" "$other/src"

    readme=$work/src/README.md
    local build apt test
    build=$(grep -m1 '^cmake --preset release && ' "$readme") || fail "the README has no build-and-run line"
    apt=$(grep -m1 '^sudo apt-get install ' "$readme") || fail "the README has no apt-get line"
    test=$(grep -m1 '^cmake --workflow --preset ' "$readme") || fail "the README has no test command"
    echo "as a newcomer: $apt"
    quiet "$work/other-apt-update" in_other apt-get "${apt_options[@]}" update -q
    quiet "$work/other-apt-readme" in_other env DEBIAN_FRONTEND=noninteractive ${apt#sudo } "${apt_options[@]}" -y -q --no-install-recommends
    echo "as a newcomer: $build"
    quiet "$work/other-readme-build" in_other sh -c "cd /src && $build"
    in_other /src/build/release/drawers >"$work/other-output"
    cmp "$work/other-output" tests/cases/expected.txt || fail "the program built in Debian $other_version writes other bytes"
    echo "as a newcomer: $test"
    (ctest_skipping_none "$work/other-readme-test" in_other sh -c "cd /src && $test")

    # Every workflow but the README's test command's, with the packages .ci/packages lists for
    # them, the tests and lintian.
    listed=$(workflow_presets) || fail "cannot list the workflow presets of CMakePresets.json"
    for preset in $listed; do
        [[ $preset != "${test##* }" ]] || continue
        leaves_out "$other_version" "the workflow $preset in Debian $other_version" "$preset" || presets+=("$preset")
    done
    packages=$(packages_for "$other_version" tests lintian_packages "${presets[@]}") ||
        fail "cannot read the packages from .ci/packages"
    mapfile -t packages <<<"$packages"
    echo "the packages every other preset needs: ${packages[*]}"
    quiet "$work/other-apt-presets" in_other env DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y -q --no-install-recommends \
        "${packages[@]}"
    for preset in "${presets[@]}"; do
        echo "workflow $preset"
        ctest_skipping_none "$work/other-workflow-$preset" in_other sh -c "cd /src && cmake --workflow --preset $preset"
    done
    for deb in "$other"/src/build/*/drawers_*.deb; do
        echo "lintian ${deb#"$other"}"
        quiet "$work/other-lintian" in_other lintian -I --fail-on error,warning "${deb#"$other"}"
        grep -v 'running with root privileges is not recommended' "$work/other-lintian" || true
    done

    echo "distcheck as nobody"
    in_other git clone -q /src /tmp/user-src
    in_other chown -R nobody /tmp/user-src
    quiet "$work/other-distcheck" in_other runuser -u nobody -- env HOME=/tmp sh -c \
        'cd /tmp/user-src && cmake --preset release && cmake --build build/release --target distcheck'
    grep 'distcheck: ' "$work/other-distcheck"
    end_other
    echo "nothing of the root is mounted, and it is gone"
}
in_other() { # in_other COMMAND...: runs it in the other release's root, with a clean environment
    chroot "$other" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"
}
end_other() { # ends what runs in the other root, unmounts it, deepest first, and removes it
    [[ -n ${other:-} && -d $other ]] || return 0
    local pids pid index
    pids=$(sh "$top/.ci/working-in" --root "$other")
    while read -r pid _; do
        [[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true
    done <<<"$pids"
    for ((index = ${#other_mounts[@]} - 1; index >= 0; index--)); do
        umount "${other_mounts[index]}" || umount -l "${other_mounts[index]}" || true
    done
    other_mounts=()
    if grep -qF " $other" /proc/mounts; then
        echo "ci: still mounted in $other, which is left in place:" >&2
        grep -F " $other" /proc/mounts >&2
        return 1
    fi
    rm -rf --one-file-system "$other"
    other=
}

#!/usr/bin/env bash
# Sets up the sync server and adds classes to it. Connects as the server's administrator
# with psql's own settings (PGHOST, PGPORT, PGUSER, PGDATABASE, PGPASSWORD or ~/.pgpass).
#
#   scripts/sync_server.sh setup
#       schema, roles and policies; may run again.
#   scripts/sync_server.sh class NAME ROSTER [--teacher ACCOUNT]
#       adds the class NAME with the candidates of ROSTER (.csv or .xlsx, columns
#       name, account; a header row is skipped) and prints each new account's first
#       password. Accounts that exist keep their password.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

die() { echo "sync_server: $*" >&2; exit 2; }

psql_admin() { psql -X -q -v ON_ERROR_STOP=1 "$@"; }

first_password() { head -c 18 /dev/urandom | base64 | tr -d '/+=' | cut -c1-14; }

# Rows of name<TAB>account from a .csv or the first sheet of an .xlsx.
roster_rows() {
  python3 "$here/sync_roster.py" "$1"
}

valid_account() { [[ "$1" =~ ^[a-z][a-z0-9_]{0,62}$ ]]; }

# Creates the login role and the account row unless they exist; prints the first
# password of a new role.
add_account() {
  local account="$1" display="$2" kind="$3" password existed
  valid_account "$account" || die "账号 \"$account\" 只能由小写字母、数字和下划线组成，并以字母开头"
  password="$(first_password)"
  existed="$(psql_admin -t -A -v account="$account" <<< "select count(*) from pg_roles where rolname = :'account'")"
  psql_admin -v account="$account" -v display="$display" -v kind="$kind" -v password="$password" <<'SQL'
select format('create role %I login password %L in role %I', :'account', :'password', 'kaivora_' || :'kind')
  where not exists (select 1 from pg_roles where rolname = :'account') \gexec
insert into kvsync.account (name, display, kind) values (:'account', :'display', :'kind')
  on conflict (name) do update set display = excluded.display where kvsync.account.kind = excluded.kind;
SQL
  [ "$(psql_admin -t -A -v account="$account" <<< "select kind from kvsync.account where name = :'account'")" = "$kind" ] \
    || die "账号 $account 已是另一种账号"
  if [ "$existed" = "0" ]; then
    printf '%s\t%s\t%s\n' "$account" "$display" "$password"
  else
    printf '%s\t%s\t%s\n' "$account" "$display" "(已有账号，密码不变)"
  fi
}

add_member() {
  psql_admin -v class="$1" -v account="$2" <<'SQL'
insert into kvsync.member (class, account)
  select id, :'account' from kvsync.class where name = :'class'
  on conflict do nothing;
SQL
}

case "${1:-}" in
  setup)
    psql_admin -f "$here/sync_server.sql"
    ;;
  class)
    [ $# -ge 3 ] || die "usage: $0 class NAME ROSTER [--teacher ACCOUNT]"
    class="$2" roster="$3" teacher=""
    [ -r "$roster" ] || die "cannot read $roster"
    if [ "${4:-}" = "--teacher" ]; then teacher="${5:-}"; [ -n "$teacher" ] || die "--teacher needs an account"; fi
    psql_admin -v class="$class" <<< "insert into kvsync.class (name) values (:'class') on conflict (name) do nothing"
    rows="$(roster_rows "$roster")"
    echo -e "账号\t姓名\t初始密码"
    if [ -n "$teacher" ]; then
      add_account "$teacher" "$teacher" teacher
      add_member "$class" "$teacher"
    fi
    while IFS=$'\t' read -r display account; do
      [ -n "$account" ] || continue
      add_account "$account" "$display" candidate
      add_member "$class" "$account"
    done <<< "$rows"
    ;;
  *)
    die "usage: $0 setup | class NAME ROSTER [--teacher ACCOUNT]"
    ;;
esac

-- Builds the demo catalogue: sqlite3 -bail NEW_FILE ".read catalogue.sql", run from this folder.
-- One transaction, so that a deferred foreign key that points nowhere fails the whole build.

PRAGMA foreign_keys = ON;
BEGIN;

.read schema.sql
.read staging.sql

.read service.sql
.read base_kits.sql
.read stays.sql
.read hinges.sql
.read locking.sql
.read handles.sql
.read finishes.sql
.read profiles.sql

.read articles.sql

COMMIT;
VACUUM;

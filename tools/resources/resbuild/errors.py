"""The one error of the builder: a source that cannot be used, with its file and line."""


class SourceError(Exception):
    def __init__(self, path, line, reason):
        super().__init__(f"{path}:{line}: {reason}" if line else f"{path}: {reason}")
        self.path, self.line, self.reason = path, line, reason

    def __reduce__(self):
        # Raised in worker processes and sent back whole.
        return SourceError, (self.path, self.line, self.reason)

start
	"abc"
stop

n←3
pentru i←1,n scrie i
